/*
 * Enters the globe's component classes in the engine's type registry, each under a fixed string
 * name. The names equal the class names without their namespace, and a class with a registered
 * base passes that base as the second template argument. The whole file is one function that runs
 * straight through, grouped into scanning and the globe check, then Explore, then dining and the
 * catalogue.
 */
#include "globe/GlobeTypes.h"

#include "core/DinoState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tracking/ImageTarget.h"
#include "globe/ARManager.h"
#include "globe/ARStarHandler.h"
#include "globe/ARTopUIHandler.h"
#include "globe/AbsTargetCreator.h"
#include "globe/DinoARModelHandler.h"
#include "globe/DinoARModelTextManager.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoCatalogueARManager.h"
#include "globe/DinoCatalogueARUIManager.h"
#include "globe/DinoCatalogueController.h"
#include "globe/DinoCatalogueItemDetailView.h"
#include "globe/DinoCatalogueResetPopupHandler.h"
#include "globe/DinoCatalogueSelectionItemView.h"
#include "globe/DinoCatalogueSelectionUIView.h"
#include "globe/DinoCatalogueView.h"
#include "globe/DinoDineController.h"
#include "globe/DinoExploreController.h"
#include "globe/DinoExploreManager.h"
#include "globe/DinoExploreUIManager.h"
#include "globe/DinoExtractARModelsTRS.h"
#include "globe/DinoImageTargetController.h"
#include "globe/DinoTargetCreator.h"
#include "globe/DinoTextToHash.h"
#include "globe/DinoToFindUI.h"
#include "globe/GlobeCheckController.h"
#include "globe/GlobeCheckManager.h"
#include "globe/GlobeTutorialUIHandler.h"

using namespace Zentor::Dino;

// A new globe component needs its header above and a line here. The string is what templates and
// scenes refer to, so it must stay the same even if the class is renamed.
void RegisterGlobeTypes(engine::TypeRegistry& a_refRegistry) {
    // The marker table is read at start-up, before any globe scene.
    a_refRegistry.Register<DinoTextToHash>("DinoTextToHash");

    // Registered ahead of DinoTargetCreator, which names it as its base on the next line.
    a_refRegistry.Register<AbsTargetCreator>("AbsTargetCreator");
    a_refRegistry.Register<DinoTargetCreator, AbsTargetCreator>("DinoTargetCreator");
    // The base is an engine type that this function does not register itself.
    a_refRegistry.Register<DinoImageTargetController, engine::ImageTarget>("DinoImageTargetController");
    // This class lives in Zentor, not in Zentor::Dino, so the using directive above does not reach
    // it and the name is qualified.
    a_refRegistry.Register<Zentor::ARManager>("ARManager");
    a_refRegistry.Register<DinoAROverlayHandler>("DinoAROverlayHandler");
    a_refRegistry.Register<ARStarHandler>("ARStarHandler");
    a_refRegistry.Register<ARTopUIHandler>("ARTopUIHandler");
    a_refRegistry.Register<DinoToFindUI>("DinoToFindUI");
    // One of three mode states here that pass DinoState as their base, with DinoExploreController
    // and DinoDineController.
    a_refRegistry.Register<GlobeCheckController, DinoState>("GlobeCheckController");
    a_refRegistry.Register<GlobeCheckManager>("GlobeCheckManager");
    a_refRegistry.Register<GlobeTutorialUIHandler>("GlobeTutorialUIHandler");

    a_refRegistry.Register<DinoExploreController, DinoState>("DinoExploreController");
    a_refRegistry.Register<DinoExploreManager>("DinoExploreManager");
    a_refRegistry.Register<DinoExploreUIManager>("DinoExploreUIManager");
    a_refRegistry.Register<DinoARModelHandler>("DinoARModelHandler");
    a_refRegistry.Register<DinoARModelTextManager>("DinoARModelTextManager");
    a_refRegistry.Register<DinoExtractARModelsTRS>("DinoExtractARModelsTRS");

    a_refRegistry.Register<DinoDineController, DinoState>("DinoDineController");
    // Unlike the mode controllers above, this one is registered without a base.
    a_refRegistry.Register<DinoCatalogueController>("DinoCatalogueController");
    a_refRegistry.Register<DinoCatalogueView>("DinoCatalogueView");
    a_refRegistry.Register<DinoCatalogueResetPopupHandler>("DinoCatalogueResetPopupHandler");
    a_refRegistry.Register<DinoCatalogueItemDetailView>("DinoCatalogueItemDetailView");
    a_refRegistry.Register<DinoCatalogueSelectionUIView>("DinoCatalogueSelectionUIView");
    a_refRegistry.Register<DinoCatalogueSelectionItemView>("DinoCatalogueSelectionItemView");
    a_refRegistry.Register<DinoCatalogueARManager>("DinoCatalogueARManager");
    a_refRegistry.Register<DinoCatalogueARUIManager>("DinoCatalogueARUIManager");
}
