/*
 * Makes the account screens usable from content by tying names in the data to C++ types, fields
 * and methods. RegisterAccountTypes adds each component to the registry it is given. The
 * FieldCodec specialization teaches the loader to read a grade item from JSON and reports bad
 * content through the load context. It has to stand above the registrations, because a
 * specialization must be declared before the first use that would instantiate the general
 * template.
 */
#include "services/AccountTypes.h"

#include "engine/assets/Sprite.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "services/DinoGradeDinoItem.h"
#include "services/DinoGradeSelectionUI.h"
#include "services/DinoHelpUI.h"
#include "services/DinoLoginUIHandler.h"
#include "services/DinoSettingsManager.h"
#include "services/DinoSettingsPanelUI.h"
#include "services/LanguageSelectionItemUI.h"
#include "services/LanguageSelectionUI.h"
#include "services/LoginRequiredPopupHandler.h"

namespace engine {

// {"GradeIndex": 2, "SpriteName": "...", "ScaleFactor": [1, 1, 1], "GradeTextKey": "..."};
// the picture must exist, so a grade without one is caught with the content.
template <>
struct FieldCodec<Zentor::Dino::DinoGradeDinoItem> {
    // Returns true only for an item that passed every check, and writes `out` only then. For
    // {"GradeIndex": 2, "Size": 1} the index is read, "Size" is reported as an unknown key, the
    // picture check is skipped, and the result is false with `out` untouched.
    static bool Read(const Json& value, Zentor::Dino::DinoGradeDinoItem& out, LoadContext& context) {
        if (!value.is_object()) {
            context.Error("expected a grade item object, got " + codec_detail::KindOf(value));
            return false;
        }
        // Filled apart from `out`, so a failure halfway through never leaves the caller with a mix
        // of old and new values.
        Zentor::Dino::DinoGradeDinoItem item;
        bool ok = true;
        // Goes by the keys present in the data, so a key that is left out raises no error in this
        // loop and its member keeps the value it was constructed with.
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string& key = it.key();
            if (key == "GradeIndex") {
                // Read stands to the left of `&& ok` on purpose: the other way round,
                // short-circuiting would skip it after the first failure. This way one load
                // reports the errors of all the keys, and a later success can't turn `ok` back to
                // true.
                ok = FieldCodec<int>::Read(it.value(), item.GradeIndex, context) && ok;
            } else if (key == "SpriteName") {
                ok = FieldCodec<std::string>::Read(it.value(), item.SpriteName, context) && ok;
            } else if (key == "ScaleFactor") {
                ok = FieldCodec<Vector3>::Read(it.value(), item.ScaleFactor, context) && ok;
            } else if (key == "GradeTextKey") {
                ok = FieldCodec<std::string>::Read(it.value(), item.GradeTextKey, context) && ok;
            } else {
                // An unknown key fails the item instead of being passed over, so a misspelt
                // "SpritName" shows up at load time. A new member needs its own branch above
                // before content may use it.
                context.Error("unknown key '" + key + "' in a grade item");
                ok = false;
            }
        }
        // Checked after the loop, when the name is final, and only for an item that is still good,
        // so an unreadable name doesn't raise a second error about a missing asset.
        if (ok && Resources::Load<Sprite>(item.SpriteName) == nullptr) {
            context.Error("missing asset '" + item.SpriteName + "'");
            ok = false;
        }
        if (ok) out = std::move(item);
        return ok;
    }
};

}  // namespace engine

using namespace Zentor::Dino;

// The strings are what content refers to, while the member pointers are checked by the compiler.
// Renaming a C++ member breaks the build here until its pointer is updated, but changing a string
// still compiles and leaves existing content naming something that is no longer registered. The
// members must be accessible from this free function.
void RegisterAccountTypes(engine::TypeRegistry& a_refRegistry) {
    a_refRegistry.Add<LoginRequiredPopupHandler>("LoginRequiredPopupHandler")
        .Field("m_refTopImage", &LoginRequiredPopupHandler::m_refTopImage)
        .Method("OnCloseButtonClicked", &LoginRequiredPopupHandler::OnCloseButtonClicked)
        .Method("OnLoginNowButtonClicked", &LoginRequiredPopupHandler::OnLoginNowButtonClicked);

    // The fields are the parts of the login form, and the methods cover its steps: submitting,
    // confirming or cancelling the email, skipping as a guest and going back. Handlers that differ
    // only by a prefix, such as OnEmailFieldSelected and OnEmailFieldDeselected, are easy to
    // cross, and a string paired with the wrong pointer may still compile.
    a_refRegistry.Add<DinoLoginUIHandler>("DinoLoginUIHandler")
        .Field("m_refBackButton", &DinoLoginUIHandler::m_refBackButton)
        .Field("m_refLoginPanel", &DinoLoginUIHandler::m_refLoginPanel)
        .Field("m_refEmailField", &DinoLoginUIHandler::m_refEmailField)
        .Field("m_refTermsAndConditionsToggle", &DinoLoginUIHandler::m_refTermsAndConditionsToggle)
        .Field("m_refTermsAndConditionsCheckmarkImage", &DinoLoginUIHandler::m_refTermsAndConditionsCheckmarkImage)
        .Field("m_refParentsToggle", &DinoLoginUIHandler::m_refParentsToggle)
        .Field("m_refTeachersToggle", &DinoLoginUIHandler::m_refTeachersToggle)
        .Field("m_refEmailAnimator", &DinoLoginUIHandler::m_refEmailAnimator)
        .Field("m_refTermsAndConditionsAnimator", &DinoLoginUIHandler::m_refTermsAndConditionsAnimator)
        .Field("m_refDoneBtnBG", &DinoLoginUIHandler::m_refDoneBtnBG)
        .Field("m_refDoneBtnText", &DinoLoginUIHandler::m_refDoneBtnText)
        .Field("m_refSkipPanel", &DinoLoginUIHandler::m_refSkipPanel)
        .Field("m_refLoginConfirmationPanel", &DinoLoginUIHandler::m_refLoginConfirmationPanel)
        .Field("m_refLoginConfirmationEmailTF", &DinoLoginUIHandler::m_refLoginConfirmationEmailTF)
        .Method("OnSubmitClicked", &DinoLoginUIHandler::OnSubmitClicked)
        .Method("OnConfirmEmailClicked", &DinoLoginUIHandler::OnConfirmEmailClicked)
        .Method("OnCancelConfirmEmailClicked", &DinoLoginUIHandler::OnCancelConfirmEmailClicked)
        .Method("OnContinueAsGuestClicked", &DinoLoginUIHandler::OnContinueAsGuestClicked)
        .Method("OnSkipGoBackClicked", &DinoLoginUIHandler::OnSkipGoBackClicked)
        .Method("OnSkipConfirmClicked", &DinoLoginUIHandler::OnSkipConfirmClicked)
        .Method("OnBackClicked", &DinoLoginUIHandler::OnBackClicked)
        .Method("OnHelpClicked", &DinoLoginUIHandler::OnHelpClicked)
        .Method("OnParentsToggleChanged", &DinoLoginUIHandler::OnParentsToggleChanged)
        .Method("OnTeachersToggleChanged", &DinoLoginUIHandler::OnTeachersToggleChanged)
        .Method("OnTermsToggleChanged", &DinoLoginUIHandler::OnTermsToggleChanged)
        .Method("OnEmailValueChanged", &DinoLoginUIHandler::OnEmailValueChanged)
        .Method("OnEmailFieldSelected", &DinoLoginUIHandler::OnEmailFieldSelected)
        .Method("OnEmailFieldDeselected", &DinoLoginUIHandler::OnEmailFieldDeselected)
        .Method("ToggleDoneButtonsInteractibility", &DinoLoginUIHandler::ToggleDoneButtonsInteractibility);

    // One entry of the language list. It is a type of its own, apart from LanguageSelectionUI
    // below, so its field names need to be distinct only within this block.
    a_refRegistry.Add<LanguageSelectionItemUI>("LanguageSelectionItemUI")
        .Field("button", &LanguageSelectionItemUI::button)
        .Field("iconImg", &LanguageSelectionItemUI::iconImg)
        .Field("bgImg", &LanguageSelectionItemUI::bgImg)
        .Field("tickObject", &LanguageSelectionItemUI::tickObject)
        .Field("nameTxt", &LanguageSelectionItemUI::nameTxt)
        .Method("OnSelectedLanguageItem", &LanguageSelectionItemUI::OnSelectedLanguageItem)
        .Method("SetAsSelected", &LanguageSelectionItemUI::SetAsSelected);

    // The fields cover the selection panel and the confirmation panel together, as one component
    // drives both; OnConfirmClicked and OnCancelClicked are registered beside OnDoneClicked for
    // that reason.
    a_refRegistry.Add<LanguageSelectionUI>("LanguageSelectionUI")
        .Field("languageSelectionPanel", &LanguageSelectionUI::languageSelectionPanel)
        .Field("languageConfirmPanel", &LanguageSelectionUI::languageConfirmPanel)
        .Field("languageSelectionParent", &LanguageSelectionUI::languageSelectionParent)
        .Field("backButton", &LanguageSelectionUI::backButton)
        .Field("helpButton", &LanguageSelectionUI::helpButton)
        .Field("doneButton", &LanguageSelectionUI::doneButton)
        .Field("confirmButton", &LanguageSelectionUI::confirmButton)
        .Field("cancelButton", &LanguageSelectionUI::cancelButton)
        .Field("langScrollRect", &LanguageSelectionUI::langScrollRect)
        .Field("bottomHintUI", &LanguageSelectionUI::bottomHintUI)
        .Field("m_refLeftArrow", &LanguageSelectionUI::m_refLeftArrow)
        .Field("m_refRightArrow", &LanguageSelectionUI::m_refRightArrow)
        .Method("Init", &LanguageSelectionUI::Init)
        .Method("OnDoneClicked", &LanguageSelectionUI::OnDoneClicked)
        .Method("OnConfirmClicked", &LanguageSelectionUI::OnConfirmClicked)
        .Method("OnCancelClicked", &LanguageSelectionUI::OnCancelClicked)
        .Method("OnBackClicked", &LanguageSelectionUI::OnBackClicked)
        .Method("OnHelpClicked", &LanguageSelectionUI::OnHelpClicked);

    // Grade items in content go through the codec above, so a bad key or a missing picture is
    // reported while loading and not when the slider reaches that grade.
    a_refRegistry.Add<DinoGradeSelectionUI>("DinoGradeSelectionUI")
        .Field("m_lstItemsToShow", &DinoGradeSelectionUI::m_lstItemsToShow)
        .Field("m_refSliderImage", &DinoGradeSelectionUI::m_refSliderImage)
        .Field("m_refGradeText", &DinoGradeSelectionUI::m_refGradeText)
        .Field("m_refGradeSlider", &DinoGradeSelectionUI::m_refGradeSlider)
        .Method("Init", &DinoGradeSelectionUI::Init)
        .Method("OnSliderValueChanged", &DinoGradeSelectionUI::OnSliderValueChanged)
        .Method("OnDoneButtonClicked", &DinoGradeSelectionUI::OnDoneButtonClicked);

    // Only methods are registered, so content can name this component and its actions but has no
    // field to set on it through this block.
    a_refRegistry.Add<DinoSettingsManager>("DinoSettingsManager")
        .Method("ShowSettingsPanel", &DinoSettingsManager::ShowSettingsPanel)
        .Method("RemoveSettingsPanel", &DinoSettingsManager::RemoveSettingsPanel)
        .Method("OnBackClicked", &DinoSettingsManager::OnBackClicked)
        .Method("ShowParental", &DinoSettingsManager::ShowParental)
        .Method("OnEmailClicked", &DinoSettingsManager::OnEmailClicked)
        .Method("OnUSNumberClicked", &DinoSettingsManager::OnUSNumberClicked)
        .Method("OnINNumberClicked", &DinoSettingsManager::OnINNumberClicked)
        .Method("OnRateUsClicked", &DinoSettingsManager::OnRateUsClicked)
        .Method("OnFeedbackClicked", &DinoSettingsManager::OnFeedbackClicked)
        .Method("ShowRatingPopup", &DinoSettingsManager::ShowRatingPopup)
        .Method("ShowFeedbackPopup", &DinoSettingsManager::ShowFeedbackPopup)
        .Method("ShowLanguageSelection", &DinoSettingsManager::ShowLanguageSelection)
        .Method("ShowDinoSyncUI", &DinoSettingsManager::ShowDinoSyncUI);

    // Several methods, such as OnEmailClicked and OnRateUsClicked, bear the same names as those of
    // DinoSettingsManager. Each is added under its own type with a pointer to its own class, so a
    // copied line must have its class changed as well.
    a_refRegistry.Add<DinoSettingsPanelUI>("DinoSettingsPanelUI")
        .Field("m_refAppUpdateButton", &DinoSettingsPanelUI::m_refAppUpdateButton)
        .Field("m_appUpdateText", &DinoSettingsPanelUI::m_appUpdateText)
        .Field("m_refNotLoggedInHolder", &DinoSettingsPanelUI::m_refNotLoggedInHolder)
        .Field("m_refLoggedInHolder", &DinoSettingsPanelUI::m_refLoggedInHolder)
        .Field("m_refEmailField", &DinoSettingsPanelUI::m_refEmailField)
        .Field("m_currLanguage", &DinoSettingsPanelUI::m_currLanguage)
        .Field("m_refVersionNumber", &DinoSettingsPanelUI::m_refVersionNumber)
        .Field("m_refDeveloperOptionsBtn", &DinoSettingsPanelUI::m_refDeveloperOptionsBtn)
        .Field("m_refDeveloperPanel", &DinoSettingsPanelUI::m_refDeveloperPanel)
        .Method("OnLoginClicked", &DinoSettingsPanelUI::OnLoginClicked)
        .Method("OnEmailClicked", &DinoSettingsPanelUI::OnEmailClicked)
        .Method("OnUSNumberClicked", &DinoSettingsPanelUI::OnUSNumberClicked)
        .Method("OnINNumberClicked", &DinoSettingsPanelUI::OnINNumberClicked)
        .Method("OnRateUsClicked", &DinoSettingsPanelUI::OnRateUsClicked)
        .Method("OnBackClicked", &DinoSettingsPanelUI::OnBackClicked)
        .Method("OnLanguageSelectionClick", &DinoSettingsPanelUI::OnLanguageSelectionClick)
        .Method("OnDeveloperOptionsClicked", &DinoSettingsPanelUI::OnDeveloperOptionsClicked)
        .Method("OnExitDeveloperPanelClicked", &DinoSettingsPanelUI::OnExitDeveloperPanelClicked)
        .Method("UpdateCurrentLanguageText", &DinoSettingsPanelUI::UpdateCurrentLanguageText);

    // The key m_bSkipParenntal has to be matched letter for letter by the content, so its spelling
    // can't be changed here alone.
    a_refRegistry.Add<DinoHelpUI>("DinoHelpUI")
        .Field("m_refHelpCanvas", &DinoHelpUI::m_refHelpCanvas)
        .Field("m_bSkipParenntal", &DinoHelpUI::m_bSkipParenntal)
        .Field("m_bOpenLinksOnClick", &DinoHelpUI::m_bOpenLinksOnClick)
        .Method("OnEmailClicked", &DinoHelpUI::OnEmailClicked)
        .Method("OnUSNumberClicked", &DinoHelpUI::OnUSNumberClicked)
        .Method("OnINNumberClicked", &DinoHelpUI::OnINNumberClicked)
        .Method("OnCloseClicked", &DinoHelpUI::OnCloseClicked);
}
