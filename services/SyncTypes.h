#pragma once

namespace engine {
class TypeRegistry;
}

// The content bundle service, the sync screen and the internet-needed popup.
void RegisterSyncTypes(engine::TypeRegistry& a_refRegistry);
