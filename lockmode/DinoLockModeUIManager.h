/*
 * Keeps hold of the close-up screen's buttons, its open mode view, its panels and its markers, and
 * offers the calls that open, replace and remove them. The callbacks of IDinoLockModeUI are the
 * way back for panels and views that have finished something. References to open pieces double as
 * state: an empty one means that nothing of that kind is open.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "lockmode/DinoLMStates.h"
#include "lockmode/IDinoLMTimePeriodUI.h"
#include "lockmode/IDinoLockModeIntroUI.h"
#include "lockmode/IDinoLockModeManager.h"
#include "lockmode/IDinoLockModeUI.h"
#include "lockmode/IDinoPronunciationUI.h"
#include "lockmode/InterfaceRef.h"

#include <memory>
#include <string>

namespace Zentor::Dino {

// Forward declarations are enough, since the header holds these types only through references and
// shared pointers.
class DinoData;
class DinoTapToPlayAudioUIHandler;
class LMModeView;

// The screen side of the close-up, on its canvas: the next, previous and back buttons, the
// room-AR button, one mode view at a time, the tap-to-hear markers over the dinosaur's head
// and tail, and the overlay panels.
class DinoLockModeUIManager : public engine::Component, public IDinoLockModeUI {
public:
    static void Describe(engine::TypeBuilder<DinoLockModeUIManager>& type);

    // Template names are passed to InstantiateUnderCanvas and must match the loadable assets. The
    // mode views' names are kept in OpenModeView.
    static inline const std::string TAP_TO_PLAY_AUDIO_TEMPLATE_NAME = "dino-tap-to-play-audio-ui";
    static inline const std::string INTRO_UI_TEMPLATE_NAME = "dino-lm-intro-ui";
    static inline const std::string PRONUNCIATION_UI_TEMPLATE_NAME = "dino-lm-pronunciation-ui";
    static inline const std::string TIME_PERIOD_UI_TEMPLATE_NAME = "dino-lm-time-period-ui";
    // Divides the frame time in the fade, so a frame of 0.1 s moves the alpha by 0.2.
    static constexpr float BUTTON_FADE_SECONDS = 0.5f;

    // Set in the scene.
    engine::Ref<engine::GameObject> m_refCanvas;
    // Handed on to the mode views and tap markers.
    engine::Ref<engine::Camera> m_refUICamera;
    // Needs a CanvasGroup to fade and an Animator to shake; without them it is only switched on
    // and off.
    engine::Ref<engine::GameObject> m_refNextBtn;
    engine::Ref<engine::GameObject> m_refPreviousBtn;
    engine::Ref<engine::Animator> m_refNextButtonAnimator;
    engine::Ref<engine::GameObject> m_ArKitButton;
    engine::Ref<engine::RectTransform> m_refBackBtn;

    // Set by Init. Calls through it are skipped when it is empty.
    InterfaceRef<IDinoLockModeManager> m_refManager;
    // The record Init found, used for mode views; the panels get a fresh lookup instead.
    std::shared_ptr<DinoData> dinoData;
    engine::Ref<LMModeView> currentOpenModeView;
    // While this is set, ShowIntroUI does nothing.
    InterfaceRef<IDinoLockModeIntroUI> m_refIntroUI;
    InterfaceRef<IDinoPronunciationUI> m_refPronunciationUI;
    // Stays set during the lerp out, until OnTimePeriodUIRemoved.
    InterfaceRef<IDinoLMTimePeriodUI> m_refTimePeriodUI;
    // A marker hidden while the other part sounds stays referenced here.
    engine::Ref<DinoTapToPlayAudioUIHandler> m_refHeadLocatorUIHandler;
    engine::Ref<DinoTapToPlayAudioUIHandler> m_refTailLocatorUIHandler;

    void Awake() override;
    void OnDestroy() override;

    void OnPronunciationFinished() override;
    void OnPronunciationRestarted() override;
    void OnTimePeriodUIShown() override;
    void OnTimePeriodUIRemoved() override;
    void OnIntroUIShown() override;
    void OnLengthHeightUIShown() override;
    void OnIntroUIRemoveAnimationFinished() override;
    void OnModeLoadFinished() override;
    void SetupNextAndPreviousButtons() override;
    void AnimateNextButton(bool doAnimate) override;

    // Call before OpenModeView, and again when another dinosaur is selected.
    void Init(IDinoLockModeManager* a_refManager);
    void OpenModeView(DinoLMStates lmState);
    void RemoveLastModeUI();
    void OnTapToPlayRoarAndGruntDone(bool a_bPlayNextAudio);

    void ShowHeadLocatorForTapToPlayAudio(engine::GameObject* a_refHeadLocator, engine::Camera* a_ref3DCamera);
    void ShowTailLocatorForTapToPlayAudio(engine::GameObject* a_refTailLocator, engine::Camera* a_ref3DCamera);
    // Expects exactly "Head" or "Tail"; pair it with OnTapSoundFinished, which shows the hidden
    // marker again.
    void OnClickedToHearRoarOrGruntSound(const std::string& a_strTappedPart);
    void OnTapSoundFinished();
    void RemoveHeadUILocator();
    void RemoveTailUILocator();
    void RemoveTapLocatorsForDinoSounds();

    void OnNextButtonPressed();
    void OnPreviousButtonClicked();
    void OnHomeButtonClicked();

    void ShowIntroUI();
    // Starts the removal animation only; the panel is destroyed in
    // OnIntroUIRemoveAnimationFinished.
    void RequestHideIntroUI();
    void ShowPronunciationUI();
    void RemovePronunciationUI();
    void ShowTimePeriodUI();
    void RequestRemoveTimePeriodUI();

    // The template instantiated under the canvas, or null (with a warning).
    engine::GameObject* LoadModeObject(const std::string& objName);
    // Each call also starts a fade, which ends at once if the alpha is already at its goal.
    void SetupNextButton(bool doShow);
    void SetupPreviousButton(bool doShow);

private:
    void SetupButton(engine::GameObject* a_refButton, bool doShow);
    // Takes the reference by value, so the routine keeps its own copy across its waits.
    engine::Routine ChangeNextButtonButtonAlpha(engine::Ref<engine::CanvasGroup> group, bool doShow);
    // A marker that replaces another takes its place: the old one goes.
    engine::Ref<DinoTapToPlayAudioUIHandler> ShowTapLocator(engine::Ref<DinoTapToPlayAudioUIHandler>& a_refMarker,
                                                            engine::GameObject* a_refLocator, engine::Camera* a_ref3DCamera);
    // The record the panels are given.
    std::shared_ptr<DinoData> SelectedRecord() const;
    // Gives null without a warning; LoadModeObject adds one.
    engine::GameObject* InstantiateUnderCanvas(const std::string& a_strTemplateName);
};

}  // namespace Zentor::Dino
