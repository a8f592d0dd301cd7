/*
 * Destroys those of a tab's spawned objects that still exist, then empties the list.
 */
#include "roomar/ARTabView.h"

#include "engine/core/World.h"

namespace ARKitMode {

void ARTabView::DestroySpawned() {
    for (auto& spawned : objectsSpawned) {
        if (engine::GameObject* object = spawned.Get()) engine::Destroy(object);
    }
    objectsSpawned.clear();
}

}  // namespace ARKitMode
