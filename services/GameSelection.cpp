/*
 * Runs a screen that lists several apps, offering play on the entry for this app and download on
 * the others. Loading keeps one tracked screen at a time, and Start wires the buttons by comparing
 * each entry's object name with the configured one. A play tap goes straight out as a static
 * event. A download tap stores its link, opens a parental gate and waits: solving the gate opens
 * the link, closing it only drops the gate.
 */
#include "services/GameSelection.h"

#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/device/Links.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Button.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServiceObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Zentor::Dino {
namespace {

const engine::StaticReset kOnPlayButtonClick(GameSelection::OnPlayButtonClick);
const engine::StaticReset kCurrentScreen(GameSelection::currentScreen);

// The sizes are compared first because std::equal is given no end for the second string and would
// read past a shorter one. The characters are taken as unsigned char since std::tolower is
// undefined for negative values.
bool EqualsIgnoringCase(const std::string& a_strA, const std::string& a_strB) {
    return a_strA.size() == a_strB.size() &&
           std::equal(a_strA.begin(), a_strA.end(), a_strB.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

engine::Button* ButtonOf(engine::GameObject* a_refObject) {
    return a_refObject != nullptr ? a_refObject->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void GameSelection::Describe(engine::TypeBuilder<GameSelection>& type) {
    type.Field("currentGameObjName", &GameSelection::currentGameObjName)
        .Field("gameSelectionObjs", &GameSelection::gameSelectionObjs)
        .Field("iOSDownloadLinks", &GameSelection::iOSDownloadLinks)
        .Field("androidDownloadLinks", &GameSelection::androidDownloadLinks)
        .Method("OnPlayNowClick", &GameSelection::OnPlayNowClick)
        .Method("OnDownloadClick", &GameSelection::OnDownloadClick);
}

engine::GameObject* GameSelection::LoadGameSelectionScreen() {
    // Any tracked screen is destroyed first, so repeated loads do not stack screens.
    UnloadGameSelectionScreen();
    engine::GameObject* screen = engine::Instantiate(GAME_SELECTION_TEMPLATE_NAME);
    currentScreen = engine::Ref<engine::GameObject>(screen);
    return screen;
}

void GameSelection::UnloadGameSelectionScreen() {
    if (engine::GameObject* screen = currentScreen.Get()) engine::Destroy(screen);
    currentScreen.Reset();
}

void GameSelection::Start() { SetupGameSelectionObjects(); }

// The gate is a separate object, so it has to be dropped here or it could outlast the screen that
// asked for it.
void GameSelection::OnDestroy() { ForgetParental(); }

void GameSelection::SetupGameSelectionObjects() {
    for (size_t i = 0; i < gameSelectionObjs.size(); ++i) {
        engine::GameObject* entry = gameSelectionObjs[i].Get();
        if (entry == nullptr) continue;
        // Entries and links are paired by index, so both lists must keep the same order. With
        // three entries and two links, the entry at index 2 gets an empty link.
        std::string link = i < iOSDownloadLinks.size() ? iOSDownloadLinks[i] : std::string();
        engine::GameObject* playNow = Helper::GetChildObjectFromName(entry, "PlayNowButton", true);
        engine::GameObject* download = Helper::GetChildObjectFromName(entry, "DownloadButton", true);
        bool isThisApp = EqualsIgnoringCase(entry->Name(), currentGameObjName);
        if (playNow != nullptr) {
            playNow->SetActive(isThisApp);
            if (engine::Button* button = ButtonOf(playNow); button != nullptr && isThisApp) {
                button->OnClick().AddListener(this, &GameSelection::OnPlayNowClick);
            }
        }
        if (download != nullptr) {
            download->SetActive(!isThisApp);
            if (engine::Button* button = ButtonOf(download); button != nullptr && !isThisApp) {
                // The link is captured by value because the local string ends with this loop pass,
                // long before a tap.
                button->OnClick().AddListener(this, [this, link] { OnDownloadClick(link); });
            }
        }
    }
}

void GameSelection::OnPlayNowClick() {
    engine::Debug::Log(fmt::format("Play now game = {0}", currentGameObjName));
    OnPlayButtonClick.Invoke();
}

void GameSelection::OnDownloadClick(const std::string& link) {
    // The link is kept in a member because the gate answers later, through a callback that carries
    // no arguments.
    m_strLinkToOpen = link;
    if (!m_refParentalManager.IsAlive()) m_refParentalManager = Mintaloom::MintaloomParentalManager::Create();
    Mintaloom::MintaloomParentalManager* gate = m_refParentalManager.Get();
    gate->ParentalSolved.Subscribe(this, &GameSelection::OnParentalSolved);
    gate->ParentalClosed.Subscribe(this, &GameSelection::OnParentalClosed);
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, false, true);
}

void GameSelection::ForgetParental() { ServiceObject::Destroy(m_refParentalManager); }

void GameSelection::OnParentalSolved() {
    ForgetParental();
    engine::Debug::Log(fmt::format("Opening link = {0}", m_strLinkToOpen));
    engine::Links::OpenURL(m_strLinkToOpen);
}

void GameSelection::OnParentalClosed() { ForgetParental(); }

}  // namespace Zentor::Dino
