#pragma once

namespace engine {
class TypeRegistry;
}

// The stories' component types that templates and scenes can name: the mode state, the
// story scene's player and screens, the picture's scene view and the find step. Each type
// declares its fields and bindable methods beside itself (Describe). The core's types come
// first: the mode state derives from DinoState; the globe's too: the find step's screen
// derives from its scan screen.
void RegisterStoriesTypes(engine::TypeRegistry& a_refRegistry);
