/*
 * Fills the registry with the close-up's component types, pairing each class with a text name
 * equal to its class name. It is a flat run of calls on the registry passed in and keeps no state
 * of its own. A class has to be complete to be registered, which is why the component headers are
 * all included here. A new component of this kind needs its include above and one more call below.
 */
#include "lockmode/LockModeTypes.h"

#include "core/DinoState.h"
#include "engine/core/TypeRegistry.h"
#include "lockmode/DinoLMAboutView.h"
#include "lockmode/DinoLMDietView.h"
#include "lockmode/DinoLMExtraInfoView.h"
#include "lockmode/DinoLMFactPopupView.h"
#include "lockmode/DinoLMHeightView.h"
#include "lockmode/DinoLMLengthView.h"
#include "lockmode/DinoLMPronunciationView.h"
#include "lockmode/DinoLMTimePeriodUI.h"
#include "lockmode/DinoLMTimePeriodUIItem.h"
#include "lockmode/DinoLockModeCameraController.h"
#include "lockmode/DinoLMWeightView.h"
#include "lockmode/DinoLockModeController.h"
#include "lockmode/DinoLockModeIntroUI.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/DinoLockModeUIManager.h"
#include "lockmode/DinoPronunciationUI.h"
#include "lockmode/DinoTapToPlayAudioUIHandler.h"
#include "lockmode/DinoTapToWalkFeedbackUIHandler.h"
#include "lockmode/DragHandler.h"
#include "lockmode/LockmodeTester.h"
#include "lockmode/LookAtTarget.h"
#include "lockmode/UIToFollow3DObject.h"

using namespace Zentor::Dino;

// The names are plain strings that the compiler does not compare with the classes beside them.
// Renaming a class therefore leaves its old name in force until the string is changed too, and
// data that uses the old name has to change with it.
void RegisterLockModeTypes(engine::TypeRegistry& a_refRegistry) {
    // The second type argument gives the base class, so the base has to be known to the registry
    // as well. The calls after this one name no base.
    a_refRegistry.Register<DinoLockModeController, DinoState>("DinoLockModeController");
    a_refRegistry.Register<DinoLockModeManager>("DinoLockModeManager");
    a_refRegistry.Register<DinoLockModeUIManager>("DinoLockModeUIManager");
    a_refRegistry.Register<DinoTapToWalkFeedbackUIHandler>("DinoTapToWalkFeedbackUIHandler");
    a_refRegistry.Register<DinoTapToPlayAudioUIHandler>("DinoTapToPlayAudioUIHandler");
    a_refRegistry.Register<UIToFollow3DObject>("UIToFollow3DObject");
    a_refRegistry.Register<DinoLockModeCameraController>("DinoLockModeCameraController");
    a_refRegistry.Register<LookAtTarget>("LookAtTarget");
    a_refRegistry.Register<DinoLMTimePeriodUIItem>("DinoLMTimePeriodUIItem");
    a_refRegistry.Register<DinoLMTimePeriodUI>("DinoLMTimePeriodUI");
    a_refRegistry.Register<DinoPronunciationUI>("DinoPronunciationUI");
    a_refRegistry.Register<DinoLockModeIntroUI>("DinoLockModeIntroUI");
    a_refRegistry.Register<DinoLMHeightView>("DinoLMHeightView");
    a_refRegistry.Register<DinoLMLengthView>("DinoLMLengthView");
    a_refRegistry.Register<DinoLMWeightView>("DinoLMWeightView");
    a_refRegistry.Register<DinoLMAboutView>("DinoLMAboutView");
    a_refRegistry.Register<DinoLMPronunciationView>("DinoLMPronunciationView");
    a_refRegistry.Register<DinoLMDietView>("DinoLMDietView");
    a_refRegistry.Register<DragHandler>("DragHandler");
    a_refRegistry.Register<DinoLMExtraInfoView>("DinoLMExtraInfoView");
    a_refRegistry.Register<DinoLMFactPopupView>("DinoLMFactPopupView");
    a_refRegistry.Register<LockmodeTester>("LockmodeTester");
}
