#include "globe/AbsTargetCreator.h"

void AbsTargetCreator::RequestCreateExploreMarkers() {}

void AbsTargetCreator::RequestDeleteExploreMarkers() {}

void AbsTargetCreator::RequestCreateGlobeCheckMarkers() {}

void AbsTargetCreator::RequestDeleteGlobeCheckMarkers() {}
