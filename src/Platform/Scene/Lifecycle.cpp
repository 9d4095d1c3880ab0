#include "Platform/Scene/Lifecycle.h"

#include "Platform/Scene/Component.h"

#include <algorithm>

namespace {

using Components = std::vector<QPointer<Component>>;

Components built;
Components introduced;
std::vector<QPointer<QQuickItem>> retired;

void CollectChildrenFirst(QQuickItem& item, Components& found)
{
    for (QQuickItem* child : item.childItems())
        CollectChildrenFirst(*child, found);
    if (auto* component = qobject_cast<Component*>(&item))
        found.emplace_back(component);
}

Components ComponentsOf(QQuickItem& root)
{
    Components found;
    CollectChildrenFirst(root, found);
    return found;
}

/// Keeps bindings such as `parent.width` from being evaluated, and failing, while a tree is taken apart.
void Silence(QQuickItem& item)
{
    item.blockSignals(true);
    for (QQuickItem* child : item.childItems())
        Silence(*child);
}

} // namespace

void Lifecycle::Register(Component& component)
{
    built.emplace_back(&component);
}

void Lifecycle::Introduce(QQuickItem& root)
{
    using enum Component::Phase;
    Components fresh;
    for (const auto& component : ComponentsOf(root)) {
        if (component && component->phase_ == Built) {
            component->phase_ = FirstStart;
            fresh.push_back(component);
            component->OnFirstStart();
        }
    }
    for (const auto& component : fresh) {
        if (component && component->phase_ == FirstStart) {
            component->phase_ = AwaitingStart;
            introduced.push_back(component);
            component->FollowVisibility();
        }
    }
}

void Lifecycle::RunStartHooks()
{
    using enum Component::Phase;
    // A start hook may create or activate further components, which must not be drawn unstarted either.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        // What QML makes by itself, in a Repeater or a Loader, has not been introduced by anyone.
        for (const auto& component : std::exchange(built, {}))
            if (component && component->phase_ == Built)
                Introduce(*component);

        for (std::size_t i = 0; i < introduced.size(); ++i) { // NOLINT(modernize-loop-convert): it grows
            Component* component = introduced[i];
            if (component && component->phase_ == AwaitingStart && component->isActive_) {
                component->phase_ = Started;
                component->OnStart();
                startedAny = true;
            }
        }
    }
}

void Lifecycle::RunFrameHooks()
{
    std::erase(introduced, nullptr);
    for (std::size_t i = 0, count = introduced.size(); i < count; ++i) { // NOLINT(modernize-loop-convert): it grows
        Component* component = introduced[i];
        if (component && component->phase_ == Component::Phase::Started && component->isActive_)
            component->OnFrame();
    }
}

void Lifecycle::Retire(QQuickItem& root)
{
    retired.emplace_back(&root);
    // Parents first: their disable hooks may still use their children.
    const Components components = ComponentsOf(root);
    std::for_each(components.rbegin(), components.rend(), [](Component* component) {
        if (component)
            component->Retire();
    });
    root.setVisible(false);
}

bool Lifecycle::IsRetired(const QQuickItem& item)
{
    return std::ranges::any_of(
        retired, [&](const QQuickItem* root) { return root && (root == &item || root->isAncestorOf(&item)); });
}

void Lifecycle::DeleteRetired()
{
    for (const auto& item : std::exchange(retired, {})) {
        if (item)
            Silence(*item);
        delete item.data();
    }
}
