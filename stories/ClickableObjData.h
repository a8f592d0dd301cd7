/*
 * Adds the tap-specific settings to the common interaction record and lists them for the record
 * field mechanism. It holds data only.
 */
#pragma once

#include "stories/AffectedObjectData.h"
#include "stories/InteractbleData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// An object the child taps.
class ClickableObjData : public InteractbleData {
public:
    bool ShowHighlightOnClick = false;
    bool HideOnClick = false;
    std::string ObjectToLoadOnHide;
    std::vector<AffectedObjectData> AffectedObjData;

    static constexpr auto Fields() {
        using R = ClickableObjData;
        // The base fields come first, then this class's own. A new member has to be added here
        // too, or it is missing from the list.
        return std::tuple_cat(InteractbleData::Fields(),
                              std::tuple{Field("ShowHighlightOnClick", &R::ShowHighlightOnClick),
                                         Field("HideOnClick", &R::HideOnClick),
                                         Field("ObjectToLoadOnHide", &R::ObjectToLoadOnHide),
                                         Field("AffectedObjData", &R::AffectedObjData)});
    }
};

}  // namespace Zentor::Dino
