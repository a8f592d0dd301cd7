/*
 * Turns a scroll rect's content into equal pages the size of the view and keeps the scroll
 * position resting on one of them. UpdateLayout reads the active children, sizes the content,
 * places the pages and snaps; it has to run again when the children or the view size change.
 * GoToScreen and the end of a drag both go through Snap, which moves the scroll rect, and then
 * SetPage, which records the page and raises page-changed.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollSnap::Describe(TypeBuilder<ScrollSnap>& type) {
    type.Field("direction", &ScrollSnap::m_direction)
        .Field("scrollRect", &ScrollSnap::m_scrollRect)
        .Field("startingPage", &ScrollSnap::m_startingPage)
        .Field("onPageChanged", &ScrollSnap::m_onPageChanged)
        .Method("NextScreen", &ScrollSnap::NextScreen)
        .Method("PreviousScreen", &ScrollSnap::PreviousScreen)
        .Method("GoToScreen", &ScrollSnap::GoToScreen)
        .Method("UpdateLayout", &ScrollSnap::UpdateLayout);
}

ScrollRect* ScrollSnap::GetScrollRect() const {
    if (ScrollRect* own = m_scrollRect.Get()) return own;
    return GetComponent<ScrollRect>();
}

GameObject* ScrollSnap::CurrentPageObject() const {
    if (m_currentPage < 0 || m_currentPage >= PageCount()) return nullptr;
    return m_pages[static_cast<size_t>(m_currentPage)].Get();
}

// Fills both lists in step, so one index means the same page in each. Inactive children take no
// page and leave no gap.
void ScrollSnap::ReadPages() {
    m_pages.clear();
    m_pageObjects.clear();
    ScrollRect* scroll = GetScrollRect();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) return;
    for (Transform* child : content->Children()) {
        GameObject* page = child->GetGameObject();
        if (page->IsDestroyed() || !page->ActiveSelf()) continue;
        m_pages.push_back(Ref<GameObject>(page));
        m_pageObjects.push_back(page);
    }
}

void ScrollSnap::UpdateLayout() {
    ReadPages();
    ScrollRect* scroll = GetScrollRect();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    if (content == nullptr || view == nullptr) return;
    Vector2 page = view->Size();
    int count = PageCount();
    bool vertical = m_direction == SnapDirection::Vertical;
    Vector2 size = content->SizeDelta();
    // Size is the anchors' share plus the size delta, so that share is subtracted: three pages of
    // 100 with anchors giving 100 need a delta of 200.
    Vector2 anchorSpan = content->Size() - size;  // what the anchors contribute
    if (vertical) {
        size.y = page.y * static_cast<float>(count) - anchorSpan.y;
    } else {
        size.x = page.x * static_cast<float>(count) - anchorSpan.x;
    }
    content->SetSizeDelta(size);
    Vector2 total = content->Size();
    for (int i = 0; i < count; ++i) {
        RectTransform* rect = m_pageObjects[static_cast<size_t>(i)]->GetRectTransform();
        if (rect == nullptr) continue;
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(page);
        // Pages are placed by their centres from the content's centre. Three pages of 100 land at
        // x = -100, 0 and 100, or from the top at y = 100, 0 and -100.
        float offset = (static_cast<float>(i) + 0.5f);
        if (vertical) {
            rect->SetAnchoredPosition({0, total.y * 0.5f - offset * page.y});
        } else {
            rect->SetAnchoredPosition({offset * page.x - total.x * 0.5f, 0});
        }
    }
    int page0 = count == 0 ? 0 : std::clamp(m_currentPage, 0, count - 1);
    // Snapping waits until the content has its new size, since the normalized position depends on
    // it.
    Snap(page0);
    // Raises page-changed only when clamping moved the page, such as page 5 becoming 2 when three
    // remain.
    SetPage(page0, page0 != m_currentPage);
}

void ScrollSnap::Snap(int page) {
    ScrollRect* scroll = GetScrollRect();
    int count = PageCount();
    if (scroll == nullptr || count == 0) return;
    // Page 1 of 5 sits at 1 / 4 = 0.25, or 0.75 when vertical. A single page would divide by zero,
    // so it uses 0.
    float n = count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0;
    if (m_direction == SnapDirection::Vertical) {
        scroll->SetVerticalNormalizedPosition(1 - n);  // the first page is at the top
    } else {
        scroll->SetHorizontalNormalizedPosition(n);
    }
}

int ScrollSnap::NearestPage() const {
    ScrollRect* scroll = GetScrollRect();
    int count = PageCount();
    if (scroll == nullptr || count <= 1) return 0;
    float n = m_direction == SnapDirection::Vertical ? 1 - scroll->VerticalNormalizedPosition()
                                                     : scroll->HorizontalNormalizedPosition();
    int page = static_cast<int>(std::lround(n * static_cast<float>(count - 1)));
    // At 0.3 with five pages, 1.2 rounds to page 1. Content dragged past its end can give 1.2,
    // hence 5, which is clamped to 4.
    return std::clamp(page, 0, count - 1);
}

void ScrollSnap::SetPage(int page, bool notify) {
    bool changed = page != m_currentPage;
    m_currentPage = page;
    if (changed && notify) m_onPageChanged.Invoke(page);
}

void ScrollSnap::GoToScreen(int page) {
    if (m_pageObjects.empty()) ReadPages();
    int count = PageCount();
    if (count == 0) return;
    page = std::clamp(page, 0, count - 1);
    // The view moves first, so page-changed listeners find it already at the new page.
    Snap(page);
    SetPage(page, true);
}

void ScrollSnap::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    GoToScreen(NearestPage());
}

void ScrollSnap::Start() {
    // Assigned directly, so the starting page raises no event; UpdateLayout applies the upper
    // limit once the pages are known.
    m_currentPage = std::max(0, m_startingPage);
    UpdateLayout();
}

}  // namespace engine
