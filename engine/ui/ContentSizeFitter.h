/*
 * Declares how a rectangle may fit its content on each axis, together with the text names of the
 * modes and a component that just stores one mode per axis.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
    // A mode added to the enum needs a pair here too, otherwise this table has no name for it.
    static constexpr std::pair<const char*, FitMode> values[] = {{"Unconstrained", FitMode::Unconstrained},
                                                                 {"MinSize", FitMode::MinSize},
                                                                 {"PreferredSize", FitMode::PreferredSize}};
};

// Sizes a rectangle to its content (settings only: headless it does not resize).
class ContentSizeFitter : public Component {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode mode) { m_horizontalFit = mode; }
    FitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode mode) { m_verticalFit = mode; }

private:
    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
