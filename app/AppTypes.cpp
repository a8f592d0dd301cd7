#include "app/AppTypes.h"

#include "engine/core/TypeRegistry.h"

void RegisterAppTypes(engine::TypeRegistry& registry) { (void)registry; }

const char* FirstSceneName() { return "DinoSplashscreen"; }

void ResetAppStatics() {}
