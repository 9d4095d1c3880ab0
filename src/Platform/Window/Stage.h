#pragma once

#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Lifetime.h"
#include "Platform/Window/CanvasScaler.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

class TextField;

/// The game's one window. From the back it shows the root scene with the scenes loaded into it, then the
/// platform's own sheets.
class Stage : public QQuickWindow {
public:
    /// Chooses the renderer. Call it before the QGuiApplication is made.
    static void PrepareProcess();
    static Stage& Current();

    Stage();
    ~Stage() override;

    /// The root scene fills the window, and stays to the end. False, with a defect reported, if it is broken.
    bool OpenRootScene(const QString& name);
    QQuickItem* RootScene() const { return rootScene_; }
    QQuickItem* SheetLayer() const { return sheetLayer_; }

    /// The QML file of this name, from whichever layer has it; null, with a defect reported, if none does.
    QQmlComponent* Template(const QString& name);

    FrameLoop& Frames() { return frames_; }
    CanvasScaler& Canvas() { return *canvas_; }
    Owner AsOwner() const { return lifetime_.AsOwner(); }

    /// The canvas's column as it is now, in the screen's pixels, as RGB without alpha.
    QImage Screenshot();

    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const { return !shield_->isVisible(); }
    TextField* SelectedField() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString TemplateFile(const QString& name);
    QQuickItem* FillingCanvas(QQuickItem* layer);
    void DeselectFieldOnTapElsewhere(const QPointerEvent& event);

    FrameLoop frames_;
    QQmlEngine engine_;
    QHash<QString, QQmlComponent*> templates_;
    Lifetime lifetime_;

    CanvasScaler* canvas_;
    QQuickItem* sceneLayer_;
    QQuickItem* sheetLayer_;
    QQuickItem* shield_;
    QPointer<QQuickItem> rootScene_;
    QPointer<TextField> fieldToDeselect_;
};
