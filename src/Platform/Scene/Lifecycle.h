#pragma once

class Component;
class QQuickItem;

/// Calls the components' hooks in their order. Only the platform itself has use for it.
class Lifecycle {
public:
    static void Register(Component& component);

    /// Runs the first start hooks of a newly built tree, and then its enable hooks.
    static void Introduce(QQuickItem& root);
    static void RunStartHooks();
    static void RunFrameHooks();

    /// Ends a tree's components now. Its memory stays until DeleteRetired, since one of them may be the caller.
    static void Retire(QQuickItem& root);
    static bool IsRetired(const QQuickItem& item);
    static void DeleteRetired();
};
