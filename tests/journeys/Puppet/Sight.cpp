/*
 * Works out what of an item tree can be seen and touched. The constructor walks the tree once and
 * lists its visible items in painting order, each with its clipped area and its opacity with its
 * ancestors' multiplied in. The queries read that list: onwards from an item for what covers it,
 * backwards from the end for what a press meets first. Areas and opacities are those of
 * construction, so a new Sight is needed once the window has changed.
 */
#include "journeys/Puppet/Sight.h"

#include "Platform/Controls/DragArea.h"
#include "Platform/Controls/TapArea.h"
#include "Platform/Controls/TextField.h"

#include <algorithm>

namespace {

// Compared with the multiplied opacity: an item at 0.1 in a parent at 0.1 comes to 0.01 and counts
// as faded out.
constexpr qreal kFaintest = 0.02;

QList<QQuickItem*> ChildrenBackToFront(const QQuickItem& item)
{
    QList<QQuickItem*> children = item.childItems();
    // The sort must be stable, as siblings of equal z are painted in child order.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

// The names are a copy, so that a name used up in one branch is still sought in the others. Levels
// may be skipped: "alert/okButton" finds the button at any depth below the alert.
void CollectMatches(QQuickItem& item, QStringList names, QList<QQuickItem*>& matches)
{
    if (item.objectName() == names.first()) {
        if (names.size() == 1)
            matches << &item;
        else
            names.removeFirst();
    }
    for (QQuickItem* child : ChildrenBackToFront(item))
        CollectMatches(*child, names, matches);
}

bool IsWithin(const QQuickItem& item, const QQuickItem& container)
{
    return &item == &container || container.isAncestorOf(&item);
}

} // namespace

QPointF PointOn(const QQuickItem& item, QPointF share)
{
    return item.mapToScene({item.width() * share.x(), item.height() * share.y()});
}

Sight::Sight(QQuickItem& root) : root_(root)
{
    Collect(root, root.boundingRect(), 1);
}

QQuickItem* Sight::Find(const QString& path) const
{
    QList<QQuickItem*> matches;
    CollectMatches(root_, path.split('/'), matches);
    // False sorts before true, so visible items end up last, and among them the reachable ones.
    // Ties keep their order from back to front, so the last match is the frontmost of the best.
    std::ranges::stable_sort(matches, {}, [this](const QQuickItem* item) {
        return std::pair(IsVisible(*item), IsReachable(*item, PointOn(*item)));
    });
    return matches.isEmpty() ? nullptr : matches.last();
}

bool Sight::IsVisible(const QQuickItem& item) const
{
    const QPointF middle = PointOn(item);
    const auto shown = std::ranges::find(backToFront_, &item, &Shown::item);
    if (shown == backToFront_.end() || shown->opacity < kFaintest || !shown->area.contains(middle))
        return false;
    if (const auto* graphic = qobject_cast<const Graphic*>(&item); graphic && graphic->Alpha() < kFaintest)
        return false;
    // The search begins at the item itself, but it and its descendants don't count as covering it.
    return std::none_of(shown, backToFront_.end(), [&](const Shown& over) {
        const auto* graphic = qobject_cast<Graphic*>(over.item);
        return graphic && graphic->IsOpaque() && over.opacity == 1 && over.area.contains(middle) &&
               !IsWithin(*over.item, item);
    });
}

bool Sight::IsReachable(const QQuickItem& item, QPointF point) const
{
    const auto hit = std::find_if(backToFront_.rbegin(), backToFront_.rend(), [&](const Shown& shown) {
        return shown.item->isEnabled() && shown.item->acceptedMouseButtons() && shown.area.contains(point);
    });
    if (hit == backToFront_.rend() || !item.isEnabled())
        return false;
    // A tap area also answers for what lies inside it, so a button's label is reachable through
    // the button. Any other hit counts only if it is the item or within it.
    if (const auto* area = qobject_cast<TapArea*>(hit->item))
        return area->IsInteractable() && (IsWithin(*area, item) || IsWithin(item, *area));
    return IsWithin(*hit->item, item);
}

QStringList Sight::TextsIn(const QQuickItem& item) const
{
    QStringList texts;
    for (const Shown& shown : backToFront_) {
        QString text;
        if (const auto* label = qobject_cast<Label*>(shown.item))
            text = label->Text();
        else if (const auto* field = qobject_cast<TextField*>(shown.item))
            text = field->Text();
        if (!text.isEmpty() && IsWithin(*shown.item, item) && IsVisible(*shown.item))
            texts << text;
    }
    return texts;
}

std::vector<Sight::Control> Sight::Controls() const
{
    std::vector<Control> controls;
    for (const Shown& shown : backToFront_) {
        const auto* area = qobject_cast<const TapArea*>(shown.item);
        // Qt's text input class is not in its public headers, so it is told by name.
        const bool isControl = (area && area->IsInteractable()) || qobject_cast<const DragArea*>(shown.item) ||
                               shown.item->inherits("QQuickTextInput");
        // The middle of what shows of it: a control half out of a list is tapped where it can be seen.
        if (isControl && shown.opacity >= kFaintest && shown.area.width() >= 1 && shown.area.height() >= 1 &&
            IsReachable(*shown.item, shown.area.center()))
            controls.push_back({shown.item, shown.area.center()});
    }
    return controls;
}

void Sight::Collect(QQuickItem& item, QRectF clip, qreal opacity)
{
    if (!item.isVisible())
        return;
    const QRectF area = item.mapRectToScene({{}, item.size()}).intersected(clip);
    opacity *= item.opacity();

    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    auto child = children.begin();
    // Qt paints children of negative z beneath their parent, so they enter the list before it.
    // Children are cut to this item's area only if it clips; otherwise they may reach beyond it,
    // up to the clip from further up.
    for (; child != children.end() && (*child)->z() < 0; ++child)
        Collect(**child, item.clip() ? area : clip, opacity);
    backToFront_.push_back({&item, area, opacity});
    for (; child != children.end(); ++child)
        Collect(**child, item.clip() ? area : clip, opacity);
}
