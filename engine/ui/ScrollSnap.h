#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace engine {

class GameObject;

enum class SnapDirection { Horizontal, Vertical };

template <>
struct EnumNames<SnapDirection> {
    static constexpr std::pair<const char*, SnapDirection> values[] = {
        {"Horizontal", SnapDirection::Horizontal}, {"Vertical", SnapDirection::Vertical}};
};

// Pages in a scroll rect's content, one view-sized page each, laid out in a row (or a
// column from the top) and snapped to. The pages are the content's active children, re-read
// by UpdateLayout (after pages were added or removed). Going to a page sets it at once and
// raises page-changed within the call when the page changed; a drag settles, when it ends,
// on the page nearest to where the content was left.
class ScrollSnap : public Component, public IEndDragHandler {
public:
    static void Describe(TypeBuilder<ScrollSnap>& type);

    SnapDirection Direction() const { return m_direction; }
    void SetDirection(SnapDirection direction) { m_direction = direction; }
    // The scroll rect it works on: its own, or the one on its object.
    ScrollRect* GetScrollRect() const;
    int StartingPage() const { return m_startingPage; }
    void SetStartingPage(int page) { m_startingPage = page; }

    int CurrentPage() const { return m_currentPage; }
    // Null when there are no pages.
    GameObject* CurrentPageObject() const;
    const std::vector<GameObject*>& Pages() const { return m_pageObjects; }
    int PageCount() const { return static_cast<int>(m_pageObjects.size()); }

    // Re-reads the pages, lays them out and snaps to the current page (clamped) without
    // raising page-changed unless that page no longer exists.
    void UpdateLayout();
    // Out-of-range pages are clamped.
    void GoToScreen(int page);
    void NextScreen() { GoToScreen(m_currentPage + 1); }
    void PreviousScreen() { GoToScreen(m_currentPage - 1); }

    ActionEvent<ScrollSnap, int>& OnPageChanged() { return m_onPageChanged; }

    void OnEndDrag(PointerEventData& eventData) override;
    void Start() override;

private:
    void ReadPages();
    void Snap(int page);
    int NearestPage() const;
    void SetPage(int page, bool notify);

    SnapDirection m_direction = SnapDirection::Vertical;
    Ref<ScrollRect> m_scrollRect;
    int m_startingPage = 0;
    ActionEvent<ScrollSnap, int> m_onPageChanged;

    int m_currentPage = 0;
    std::vector<Ref<GameObject>> m_pages;
    std::vector<GameObject*> m_pageObjects;
};

}  // namespace engine
