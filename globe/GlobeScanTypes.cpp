/*
 * Registers the component types used for scanning the globe, from target creation and tracking
 * through the scan overlays to the globe check and its tutorial. Each type gets a name plus the
 * fields and methods to be reached by name; members left out are used from C++ alone or not
 * through these entries. Some classes here also have a Describe that lists the same members, and a
 * change to one list does not reach the other.
 */
#include "globe/GlobeScanTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/tracking/ImageTarget.h"
#include "globe/ARManager.h"
#include "globe/ARStarHandler.h"
#include "globe/ARTopUIHandler.h"
#include "globe/AbsTargetCreator.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoImageTargetController.h"
#include "globe/DinoTargetCreator.h"
#include "globe/DinoToFindUI.h"
#include "globe/GlobeCheckController.h"
#include "globe/GlobeCheckManager.h"
#include "globe/GlobeTutorialUIHandler.h"

using namespace Zentor::Dino;

void RegisterGlobeScanTypes(engine::TypeRegistry& a_refRegistry) {
    // The four requests are virtual, so a call through these base pointers runs the override of
    // the actual object, such as DinoTargetCreator's.
    a_refRegistry.Add<AbsTargetCreator>("AbsTargetCreator")
        .Method("RequestCreateExploreMarkers", &AbsTargetCreator::RequestCreateExploreMarkers)
        .Method("RequestDeleteExploreMarkers", &AbsTargetCreator::RequestDeleteExploreMarkers)
        .Method("RequestCreateGlobeCheckMarkers", &AbsTargetCreator::RequestCreateGlobeCheckMarkers)
        .Method("RequestDeleteGlobeCheckMarkers", &AbsTargetCreator::RequestDeleteGlobeCheckMarkers);

    // Names AbsTargetCreator as its base and adds just its own field; the requests are listed on
    // the base entry above, which is added first.
    a_refRegistry.Add<DinoTargetCreator, AbsTargetCreator>("DinoTargetCreator")
        .Field("m_refImageTracker", &DinoTargetCreator::m_refImageTracker);

    // The base here is the engine's own ImageTarget. A value given to eMarkerType by name does not
    // last on targets built by DinoTargetCreator, since ConfigureTarget overwrites it.
    a_refRegistry.Add<DinoImageTargetController, engine::ImageTarget>("DinoImageTargetController")
        .Field("eMarkerType", &DinoImageTargetController::eMarkerType)
        .Method("OnLoadMarkerData", &DinoImageTargetController::OnLoadMarkerData)
        .Method("OnRemoveMarkerData", &DinoImageTargetController::OnRemoveMarkerData)
        .Method("RemoveModels", &DinoImageTargetController::RemoveModels);

    // ARManager lives in Zentor, not Zentor::Dino, so it is written with its namespace. Its four
    // marker requests carry the same names as those of AbsTargetCreator, but belong to a separate
    // type entry.
    a_refRegistry.Add<Zentor::ARManager>("ARManager")
        .Field("m_refDinoTargetCreator", &Zentor::ARManager::m_refDinoTargetCreator)
        .Field("m_bLoadARModelsWhenTracked", &Zentor::ARManager::m_bLoadARModelsWhenTracked)
        .Method("RequestStartTracking", &Zentor::ARManager::RequestStartTracking)
        .Method("StopTracking", &Zentor::ARManager::StopTracking)
        .Method("RequestCreateExploreMarkers", &Zentor::ARManager::RequestCreateExploreMarkers)
        .Method("RequestDeleteExploreMarkers", &Zentor::ARManager::RequestDeleteExploreMarkers)
        .Method("RequestCreateGlobeCheckMarkers", &Zentor::ARManager::RequestCreateGlobeCheckMarkers)
        .Method("RequestDeleteGlobeCheckMarkers", &Zentor::ARManager::RequestDeleteGlobeCheckMarkers);

    // LerpOut is registered as a field, though its name reads like an action.
    a_refRegistry.Add<DinoAROverlayHandler>("DinoAROverlayHandler")
        .Field("m_fSpeed", &DinoAROverlayHandler::m_fSpeed)
        .Field("m_refScalingCurve", &DinoAROverlayHandler::m_refScalingCurve)
        .Field("LerpOut", &DinoAROverlayHandler::LerpOut)
        .Field("m_refDinoARToFindHolder", &DinoAROverlayHandler::m_refDinoARToFindHolder)
        .Method("OnTrackerFound", &DinoAROverlayHandler::OnTrackerFound)
        .Method("OnAllTrackersLost", &DinoAROverlayHandler::OnAllTrackersLost)
        .Method("ShowDinoToFindUI", &DinoAROverlayHandler::ShowDinoToFindUI);

    // This entry and the next have the same member names on different classes. When copying one,
    // change the class in the pointers as well as in the type name.
    a_refRegistry.Add<ARStarHandler>("ARStarHandler")
        .Field("m_refHolder", &ARStarHandler::m_refHolder)
        .Method("OnTrackerFound", &ARStarHandler::OnTrackerFound)
        .Method("OnAllTrackersLost", &ARStarHandler::OnAllTrackersLost);

    a_refRegistry.Add<ARTopUIHandler>("ARTopUIHandler")
        .Field("m_refHolder", &ARTopUIHandler::m_refHolder)
        .Method("OnTrackerFound", &ARTopUIHandler::OnTrackerFound)
        .Method("OnAllTrackersLost", &ARTopUIHandler::OnAllTrackersLost);

    // Init is not listed, so the card is filled by a C++ call; these entries only connect its
    // picture and texts.
    a_refRegistry.Add<DinoToFindUI>("DinoToFindUI")
        .Field("m_refDinoImageHolder", &DinoToFindUI::m_refDinoImageHolder)
        .Field("m_refDinoNameText", &DinoToFindUI::m_refDinoNameText)
        .Field("m_refDebugMarkerText", &DinoToFindUI::m_refDebugMarkerText);

    // The base is DinoState, as for the Explore controller. GlobeCheckManager::RemoveUI calls the
    // listed method directly, without going through its name.
    a_refRegistry.Add<GlobeCheckController, DinoState>("GlobeCheckController")
        .Method("OnGlobeCheckCompleted", &GlobeCheckController::OnGlobeCheckCompleted);

    // No fields are listed: the tutorial reference and the scanning flag are set by the manager's
    // own code while it runs. OnTrackerFound and OnTrackerLost are not reachable by name either.
    a_refRegistry.Add<GlobeCheckManager>("GlobeCheckManager")
        .Method("StartARScanning", &GlobeCheckManager::StartARScanning)
        .Method("StopARScanning", &GlobeCheckManager::StopARScanning)
        .Method("OnSkipButtonClicked", &GlobeCheckManager::OnSkipButtonClicked)
        .Method("RemoveUI", &GlobeCheckManager::RemoveUI);

    // The tutorial's layers, timers and scales are all fields, so its pacing can be set without
    // touching code, with a separate final scale for phones. PreARSequence, onCompleteTut and
    // startCor are not listed because GlobeCheckManager::ShowUI uses them directly from C++.
    // RequestShowPostARSequence is listed and is also called directly, by
    // GlobeCheckManager::OnMarkerFound, so a rename affects both routes.
    a_refRegistry.Add<GlobeTutorialUIHandler>("GlobeTutorialUIHandler")
        .Field("backgroundLayer", &GlobeTutorialUIHandler::backgroundLayer)
        .Field("foregroundLayer", &GlobeTutorialUIHandler::foregroundLayer)
        .Field("holdHereHolder", &GlobeTutorialUIHandler::holdHereHolder)
        .Field("ipadThingyHolder", &GlobeTutorialUIHandler::ipadThingyHolder)
        .Field("ipadInitialTargetScale", &GlobeTutorialUIHandler::ipadInitialTargetScale)
        .Field("ipadFinalTargetScale", &GlobeTutorialUIHandler::ipadFinalTargetScale)
        .Field("ipadFinalTargetScaleForPhone", &GlobeTutorialUIHandler::ipadFinalTargetScaleForPhone)
        .Field("dinoHintObj", &GlobeTutorialUIHandler::dinoHintObj)
        .Field("globeTransform", &GlobeTutorialUIHandler::globeTransform)
        .Field("perfectIndicator", &GlobeTutorialUIHandler::perfectIndicator)
        .Field("secondDialogBox", &GlobeTutorialUIHandler::secondDialogBox)
        .Field("secondDialogContent", &GlobeTutorialUIHandler::secondDialogContent)
        .Field("skipButton", &GlobeTutorialUIHandler::skipButton)
        .Field("initialSlideDownTimer", &GlobeTutorialUIHandler::initialSlideDownTimer)
        .Field("holdHereTimer", &GlobeTutorialUIHandler::holdHereTimer)
        .Field("ipadZoomInTimer", &GlobeTutorialUIHandler::ipadZoomInTimer)
        .Field("globeZoomTimer", &GlobeTutorialUIHandler::globeZoomTimer)
        .Field("globeScaleFactor", &GlobeTutorialUIHandler::globeScaleFactor)
        .Method("RequestShowPostARSequence", &GlobeTutorialUIHandler::RequestShowPostARSequence)
        .Method("OnARWarningFinished", &GlobeTutorialUIHandler::OnARWarningFinished);
}
