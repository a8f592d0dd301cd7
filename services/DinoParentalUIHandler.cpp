/*
 * Runs the parental gate, where certain pictures have to be held to completion within a limited
 * time of each other. Each picture reports a full hold by index; a required one is ticked off in a
 * dictionary, and any other is sent back to flash as wrong. A completion that leaves others open
 * restarts a waiting routine, which resets everything if the rest do not follow in time. Solving,
 * skipping and closing all end in a call to the manager set by Initialize.
 */
#include "services/DinoParentalUIHandler.h"

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "services/DinoHelpHandler.h"
#include "services/DinoParentalDinoItem.h"

#include <algorithm>

namespace Zentor::Dino {

// These names connect the template's lists, buttons and clicks to the members, so both sides have
// to change together.
void DinoParentalUIHandler::Describe(engine::TypeBuilder<DinoParentalUIHandler>& type) {
    type.Field("m_refCloseButton", &DinoParentalUIHandler::m_refCloseButton)
        .Field("m_lstDinoParentalDinoItems", &DinoParentalUIHandler::m_lstDinoParentalDinoItems)
        .Field("m_lstIndexesToPressTogether", &DinoParentalUIHandler::m_lstIndexesToPressTogether)
        .Field("m_refSkipBtn", &DinoParentalUIHandler::m_refSkipBtn)
        .Method("OnCloseClickedInUI", &DinoParentalUIHandler::OnCloseClickedInUI)
        .Method("OnSkipClicked", &DinoParentalUIHandler::OnSkipClicked)
        .Method("OnHelpButtonClicked", &DinoParentalUIHandler::OnHelpButtonClicked);
}

void DinoParentalUIHandler::Initialize(engine::Ref<Mintaloom::IMintaloomParentalManager> a_refManager,
                                       bool a_bShowCloseButton, bool /*a_bShowBG*/) {
    m_refManager = a_refManager;
    if (engine::GameObject* close = m_refCloseButton.Get()) close->SetActive(a_bShowCloseButton);
}

// Has to run before the first hold completes, as it gives the pictures their way back to this
// screen and sets up the progress entries.
void DinoParentalUIHandler::Start() {
    for (auto& item : m_lstDinoParentalDinoItems) {
        if (DinoParentalDinoItem* picture = item.Get()) picture->SetManager(this);
    }
    m_dictIndexToCorrectDictionary.clear();
    // An index listed twice makes a single entry, so it still needs just one completed hold.
    for (int index : m_lstIndexesToPressTogether) m_dictIndexToCorrectDictionary[index] = false;
    // Skipping passes the gate without solving it, so the button appears only in debug builds and
    // in the editor.
    if (engine::GameObject* skip = m_refSkipBtn.Get()) {
        skip->SetActive(GameConfig::IsDebugBuild() || engine::DeviceInfo::IsEditor());
    }
}

// Gets the manager for a closing action. Without one nobody could take the screen down, so it
// destroys itself and returns null; callers must then do nothing more. The reference is not
// cleared.
Mintaloom::IMintaloomParentalManager* DinoParentalUIHandler::TakeManager() {
    Mintaloom::IMintaloomParentalManager* manager = m_refManager.Get();
    if (manager == nullptr) engine::Destroy(GetGameObject());
    return manager;
}

void DinoParentalUIHandler::PlayButtonClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

void DinoParentalUIHandler::PlaySound(const std::string& a_strClipName) {
    AudioManager* audio = AudioManager::Instance.Get();
    auto clip = engine::Resources::Load<engine::AudioClip>(a_strClipName);
    if (audio != nullptr && clip != nullptr) audio->PlaySFXAudio(clip, 1, false, false);
}

void DinoParentalUIHandler::OnCloseClickedInUI() {
    PlayButtonClick();
    if (auto* manager = TakeManager()) manager->OnCloseClickedInUI();
}

// Reports the same result as a real solution, so the manager cannot tell the two apart.
void DinoParentalUIHandler::OnSkipClicked() {
    PlayButtonClick();
    if (auto* manager = TakeManager()) manager->OnParentalSolved();
}

void DinoParentalUIHandler::OnHelpButtonClicked() {
    PlayButtonClick();
    DinoHelpHandler::ShowHelpUI(true, false);
}

// Example with 1 and 4 required: completing 1 gives {1: true, 4: false} and starts the wait, and
// completing 4 in time solves the gate. An entry stays true after the finger is lifted, so the
// holds must finish close together but need not overlap.
void DinoParentalUIHandler::OnPressedItemForEntireDuration(int a_iIndex) {
    bool required = std::find(m_lstIndexesToPressTogether.begin(), m_lstIndexesToPressTogether.end(), a_iIndex) !=
                    m_lstIndexesToPressTogether.end();
    if (!required) {
        // The index comes from the template, so it is checked against the list; one outside it
        // gets the error sound without a flash. A wrong picture does not undo required ones
        // already completed.
        if (a_iIndex >= 0 && static_cast<size_t>(a_iIndex) < m_lstDinoParentalDinoItems.size()) {
            if (DinoParentalDinoItem* picture = m_lstDinoParentalDinoItems[static_cast<size_t>(a_iIndex)].Get()) {
                picture->RequestConvertToWrongAndReset();
            }
        }
        PlaySound(PARENTAL_ERROR_SFX_NAME);
        return;
    }
    m_dictIndexToCorrectDictionary[a_iIndex] = true;
    if (AreAllRequiredItemsPressed()) {
        Solve();
        return;
    }
    // Each further required picture restarts the full waiting time, which therefore counts from
    // the latest completion.
    StopCoroutine(m_cWaitingForOtherInput);
    m_cWaitingForOtherInput = StartCoroutine(WaitForOtherInput());
}

bool DinoParentalUIHandler::AreAllRequiredItemsPressed() const {
    return std::all_of(m_dictIndexToCorrectDictionary.begin(), m_dictIndexToCorrectDictionary.end(),
                       [](const auto& entry) { return entry.second; });
}

// Keeps the keys and clears the values, so the next attempt must complete every required picture
// again.
void DinoParentalUIHandler::MarkAllAsWrong() {
    for (auto& entry : m_dictIndexToCorrectDictionary) entry.second = false;
}

// The wait is stopped first, otherwise its timeout could still flash the pictures and play the
// error sound after a success.
void DinoParentalUIHandler::Solve() {
    StopCoroutine(m_cWaitingForOtherInput);
    m_cWaitingForOtherInput = {};
    engine::Debug::Log("All pressed");
    PlaySound(PARENTAL_SUCCESS_SFX_NAME);
    if (auto* manager = TakeManager()) manager->OnParentalSolved();
}

engine::Routine DinoParentalUIHandler::WaitForOtherInput() {
    co_await engine::WaitForSeconds(TIME_TO_WAIT_FOR_OTHER_INPUT);
    // Cleared before Solve can run, since Solve stops whatever this handle holds and would
    // otherwise stop the routine it is called from.
    m_cWaitingForOtherInput = {};
    if (AreAllRequiredItemsPressed()) {
        Solve();
        co_return;
    }
    // Resets all pictures, not just the completed ones, so no completed flag survives into the
    // next attempt.
    for (auto& item : m_lstDinoParentalDinoItems) {
        if (DinoParentalDinoItem* picture = item.Get()) picture->RequestConvertToWrongAndReset();
    }
    MarkAllAsWrong();
    PlaySound(PARENTAL_ERROR_SFX_NAME);
}

}  // namespace Zentor::Dino
