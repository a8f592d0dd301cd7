#pragma once

#include "core/MarkerType.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// The globe's marker names and the picture folder of the stored globe type.
class MarkerManagement {
public:
    static inline const std::vector<std::string> OldMarkerNames = {
        "dinonorth_1", "dinonorth_2", "dinonorth_3", "dinonorth_4", "dinonorth_5", "dinonorth_6", "dinonorth_7",
        "dinonorth_8", "dinonorth_9", "dinonorth_10", "dinonorth_11", "dinowater_1", "dinowater_2",
        "dinowater_2_New", "dinosouth_1", "dinosouth_2", "dinosouth_3", "dinosouth_4", "dinosouth_5"};
    static inline const std::vector<std::string> NewMarkerNames = {
        "dinonorth_1", "dinonorth_2", "dinonorth_3", "dinonorth_4", "dinonorth_5", "dinonorth_6", "dinonorth_7",
        "dinonorth_8", "dinonorth_9", "dinonorth_10", "dinonorth_11", "dinowater_1", "dinowater_2",
        "dinowater_2_New", "dinosouth_1", "dinosouth_2", "dinosouth_3", "dinosouth_4", "dinosouth_5"};

    // "dino_korrel" when the stored globe type is 2, else "dino".
    static std::string GetMarkerFolderNameToLoad();
    static const std::vector<std::string>& GetMarkerNamesToLoad();
    // The stored value as it is; 0 while the globe check has stored none.
    static MarkerType GetMarkerType();
    static std::string GetOldFolderName();
    static std::string GetNewFolderName();
    // The one marker that tells the two globes apart.
    static std::vector<std::string> GetConfirmationMarkers();
};

}  // namespace Zentor::Dino
