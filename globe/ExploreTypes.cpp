/*
 * Registers the Explore component types with the engine's type registry, giving each a name and
 * listing the fields and methods reachable by name. Each chain of calls adds to the one type it
 * starts from, and nothing is kept here between calls. The strings are separate from the C++
 * names: renaming a member breaks the build at its pointer, but a misspelt string still compiles.
 */
#include "globe/ExploreTypes.h"

#include "core/DinoState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "globe/DinoARModelHandler.h"
#include "globe/DinoARModelTextManager.h"
#include "globe/DinoExploreController.h"
#include "globe/DinoExploreManager.h"
#include "globe/DinoExploreUIManager.h"
#include "globe/DinoExtractARModelsTRS.h"

using namespace Zentor::Dino;

void RegisterExploreTypes(engine::TypeRegistry& a_refRegistry) {
    // The second type argument names the base class, DinoState, which is not itself registered in
    // this function.
    a_refRegistry.Add<DinoExploreController, DinoState>("DinoExploreController")
        .Method("OnBackClickedInExploreScene", &DinoExploreController::OnBackClickedInExploreScene);

    // The driver's tracker events go by OnTrackerFound and OnTrackerLost, whereas the screen below
    // has OnAllTrackersLost, so the loss names cannot be swapped between the two.
    a_refRegistry.Add<DinoExploreManager>("DinoExploreManager")
        .Field("m_refARScaleCurve", &DinoExploreManager::m_refARScaleCurve)
        .Field("m_refCurveForLoadingModels", &DinoExploreManager::m_refCurveForLoadingModels)
        .Field("m_refUIManager", &DinoExploreManager::m_refUIManager)
        .Field("m_refMainCamera", &DinoExploreManager::m_refMainCamera)
        .Method("OnARWarningFinished", &DinoExploreManager::OnARWarningFinished)
        .Method("PlayExploreIntroAudio", &DinoExploreManager::PlayExploreIntroAudio)
        .Method("PlayPostTrackAudio", &DinoExploreManager::PlayPostTrackAudio)
        .Method("OnTrackerFound", &DinoExploreManager::OnTrackerFound)
        .Method("OnTrackerLost", &DinoExploreManager::OnTrackerLost)
        .Method("OnBackClicked", &DinoExploreManager::OnBackClicked);

    // Two references are exposed as fields; the pieces the screen shows and removes are reached
    // through methods.
    a_refRegistry.Add<DinoExploreUIManager>("DinoExploreUIManager")
        .Field("m_refCanvas", &DinoExploreUIManager::m_refCanvas)
        .Field("m_refHomeButton", &DinoExploreUIManager::m_refHomeButton)
        .Method("SetupUI", &DinoExploreUIManager::SetupUI)
        .Method("ShowAROverlay", &DinoExploreUIManager::ShowAROverlay)
        .Method("ShowARStar", &DinoExploreUIManager::ShowARStar)
        .Method("ShowARTopUI", &DinoExploreUIManager::ShowARTopUI)
        .Method("RemoveAROverlay", &DinoExploreUIManager::RemoveAROverlay)
        .Method("RemoveARStar", &DinoExploreUIManager::RemoveARStar)
        .Method("RemoveARTopUI", &DinoExploreUIManager::RemoveARTopUI)
        .Method("RemoveAllUI", &DinoExploreUIManager::RemoveAllUI)
        .Method("OnTrackerFound", &DinoExploreUIManager::OnTrackerFound)
        .Method("OnAllTrackersLost", &DinoExploreUIManager::OnAllTrackersLost)
        .Method("OnHomeButtonClicked", &DinoExploreUIManager::OnHomeButtonClicked);

    // This type and the two after it expose fields and no methods, so nothing on them can be
    // called through the names listed here.
    a_refRegistry.Add<DinoARModelHandler>("DinoARModelHandler")
        .Field("m_refModelHolder", &DinoARModelHandler::m_refModelHolder);

    a_refRegistry.Add<DinoARModelTextManager>("DinoARModelTextManager")
        .Field("l_textMesh", &DinoARModelTextManager::l_textMesh)
        .Field("l_textMesh2", &DinoARModelTextManager::l_textMesh2)
        .Field("m_refTransformToLookAtCamera", &DinoARModelTextManager::m_refTransformToLookAtCamera);

    // The marker names are the tool's one registered input.
    a_refRegistry.Add<DinoExtractARModelsTRS>("DinoExtractARModelsTRS")
        .Field("MarkerNames", &DinoExtractARModelsTRS::MarkerNames);
}
