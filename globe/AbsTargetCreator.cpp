/*
 * Makes four marker requests bindable by name and gives each an empty body. ARManager forwards its
 * own requests of the same names to these methods.
 */
#include "globe/AbsTargetCreator.h"

#include "engine/scene/FieldCodec.h"

void AbsTargetCreator::Describe(engine::TypeBuilder<AbsTargetCreator>& type) {
    type.Method("RequestCreateExploreMarkers", &AbsTargetCreator::RequestCreateExploreMarkers)
        .Method("RequestDeleteExploreMarkers", &AbsTargetCreator::RequestDeleteExploreMarkers)
        .Method("RequestCreateGlobeCheckMarkers", &AbsTargetCreator::RequestCreateGlobeCheckMarkers)
        .Method("RequestDeleteGlobeCheckMarkers", &AbsTargetCreator::RequestDeleteGlobeCheckMarkers);
}

// Deliberately has no effect, like the three below: a call that lands here creates and deletes
// nothing.
void AbsTargetCreator::RequestCreateExploreMarkers() {}

void AbsTargetCreator::RequestDeleteExploreMarkers() {}

void AbsTargetCreator::RequestCreateGlobeCheckMarkers() {}

void AbsTargetCreator::RequestDeleteGlobeCheckMarkers() {}
