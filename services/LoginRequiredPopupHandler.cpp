/*
 * Chooses the popup's picture from the reason a login is asked for, and turns the two button
 * clicks into events, so whoever listens decides what closing or logging in does.
 */
#include "services/LoginRequiredPopupHandler.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

namespace Zentor::Dino {

void LoginRequiredPopupHandler::Describe(engine::TypeBuilder<LoginRequiredPopupHandler>& type) {
    type.Field("m_refTopImage", &LoginRequiredPopupHandler::m_refTopImage)
        .Method("OnCloseButtonClicked", &LoginRequiredPopupHandler::OnCloseButtonClicked)
        .Method("OnLoginNowButtonClicked", &LoginRequiredPopupHandler::OnLoginNowButtonClicked);
}

// The switch settles the sprite name before anything is loaded; a reason outside the three cases
// returns early, so Load is not reached with a null name.
void LoginRequiredPopupHandler::Init(LoginRequiredReason reason) {
    const char* spriteName = nullptr;
    switch (reason) {
        case LoginRequiredReason::DinoCatalogue: spriteName = "login-required-catalogue-img"; break;
        case LoginRequiredReason::DinoStories: spriteName = "login-required-stories-img"; break;
        case LoginRequiredReason::ARKitMode: spriteName = "login-required-arkit-img"; break;
        default: return;
    }
    // With no image behind the reference, the sprite is not loaded at all.
    if (engine::Image* image = m_refTopImage.Get()) image->SetSprite(engine::Resources::Load<engine::Sprite>(spriteName));
}

void LoginRequiredPopupHandler::OnCloseButtonClicked() { OnCloseClicked.Invoke(); }

void LoginRequiredPopupHandler::OnLoginNowButtonClicked() { OnLoginNowClicked.Invoke(); }

}  // namespace Zentor::Dino
