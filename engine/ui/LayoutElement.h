/*
 * Stores layout hints for one element as plain values. The setters neither check their input nor
 * tell anyone about a change, so code that uses a hint has to read it again and interpret it
 * itself.
 */
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes a layout group would give an element (settings only; -1 = not set).
class LayoutElement : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }
    float MinWidth() const { return m_minWidth; }
    void SetMinWidth(float v) { m_minWidth = v; }
    float MinHeight() const { return m_minHeight; }
    void SetMinHeight(float v) { m_minHeight = v; }
    float PreferredWidth() const { return m_preferredWidth; }
    void SetPreferredWidth(float v) { m_preferredWidth = v; }
    float PreferredHeight() const { return m_preferredHeight; }
    void SetPreferredHeight(float v) { m_preferredHeight = v; }
    float FlexibleWidth() const { return m_flexibleWidth; }
    void SetFlexibleWidth(float v) { m_flexibleWidth = v; }
    float FlexibleHeight() const { return m_flexibleHeight; }
    void SetFlexibleHeight(float v) { m_flexibleHeight = v; }
    int LayoutPriority() const { return m_layoutPriority; }
    void SetLayoutPriority(int v) { m_layoutPriority = v; }

private:
    bool m_ignoreLayout = false;
    // Unset is -1 and not 0 because 0 is a usable size; test for a negative value before adding
    // these up.
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
    // Starts at 1, so the -1 convention of the sizes does not apply here.
    int m_layoutPriority = 1;
};

}  // namespace engine
