#include "Platform/Window/Stage.h"

#include "Platform/Controls/Blocker.h"
#include "Platform/Controls/TextField.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Scene/SceneHolder.h"
#include "Platform/Window/Input.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kTallestOpening = 864;
constexpr int kRoomForTitleBar = 48;
constexpr QSize kSmallestWindow(216, 384);

Stage* current = nullptr;

QSize OpeningSize(const QScreen& screen)
{
    const int width = std::min(kTallestOpening, screen.availableSize().height() - kRoomForTitleBar) / 2;
    return {width, 2 * width};
}

void UseGameFont()
{
    QFont font("Inter");
    // Text is laid out in design units and then scaled, which hinting and coloured fringes don't survive.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

} // namespace

void Stage::PrepareProcess()
{
    // Flat shapes in a small window need no graphics driver, and players get the very pixels that the tests saw.
    setSceneGraphBackend("software");
    qputenv("QSG_RENDER_LOOP", "basic");
    // The frame loop sets the pace. Qt's own pause before each repaint would only take time from the frame.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    Defect::CaptureQtMessages();
}

Stage& Stage::Current()
{
    return *current;
}

Stage::Stage()
    : canvas_(new CanvasScaler(contentItem())), sceneLayer_(FillingCanvas(new QQuickItem(canvas_))),
      sheetLayer_(FillingCanvas(new QQuickItem(canvas_))), shield_(FillingCanvas(new Blocker(canvas_)))
{
    current = this;
    UseGameFont();
    engine_.addImportPath(":/qml");
    SetInputEnabled(true);
    setMinimumSize(kSmallestWindow);
    resize(OpeningSize(*screen()));
    contentItem()->setSize(size());
}

Stage::~Stage()
{
    // The scenes end while their engine is still there.
    lifetime_.End();
    Objects::Destroy(sheetLayer_);
    Objects::Destroy(sceneLayer_);
    Lifecycle::DeleteRetired();
    current = nullptr;
}

bool Stage::OpenRootScene(const QString& name)
{
    auto* holder = new SceneHolder(name, sceneLayer_, *canvas_, [this] { return canvas_->boundingRect(); });
    rootScene_ = Objects::Create(Template(name), holder);
    return rootScene_;
}

QQmlComponent* Stage::Template(const QString& name)
{
    if (QQmlComponent* known = templates_.value(name))
        return known;
    if (const QString file = TemplateFile(name); !file.isEmpty())
        return templates_[name] = new QQmlComponent(&engine_, QUrl("qrc" + file), &engine_);
    Defect::Report(QString("There is no scene \"%1\"").arg(name));
    return nullptr;
}

QString Stage::TemplateFile(const QString& name)
{
    for (QDirIterator files(":/qml/Krevelon", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (const QFileInfo file = files.nextFileInfo(); file.fileName() == name + ".qml")
            return file.filePath();
    }
    return {};
}

QImage Stage::Screenshot()
{
    Lifecycle::RunStartHooks();
    const QImage whole = grabWindow();
    const qreal pixelsPerUnit = whole.width() / canvas_->width();
    const QRectF column = canvas_->Column();
    QImage picture =
        whole.copy(qRound(column.x() * pixelsPerUnit), 0, qRound(column.width() * pixelsPerUnit), whole.height());
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB888);
}

void Stage::SetInputEnabled(bool enabled)
{
    shield_->setVisible(!enabled);
}

TextField* Stage::SelectedField() const
{
    const QQuickItem* focused = contentItem()->scopedFocusItem();
    return focused ? qobject_cast<TextField*>(focused->parentItem()) : nullptr;
}

bool Stage::event(QEvent* event)
{
    // What a tap has just created may be drawn before the next frame of the loop.
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
        Lifecycle::RunStartHooks();
    const bool handled = QQuickWindow::event(event);
    if (event->isPointerEvent() && event->type() != QEvent::Wheel)
        DeselectFieldOnTapElsewhere(*static_cast<QPointerEvent*>(event));
    return handled;
}

void Stage::keyPressEvent(QKeyEvent* event)
{
    if (!IsInputEnabled() && !Input::IsBack(*event))
        return;
    event->ignore();
    QQuickWindow::keyPressEvent(event);
    if (event->isAccepted())
        return;
    if (Input::IsBack(*event))
        Input::BackPressed.Raise();
    else if (Input::IsReturn(*event))
        Input::ReturnPressed.Raise();
}

QQuickItem* Stage::FillingCanvas(QQuickItem* layer)
{
    const auto fill = [this, layer] { layer->setSize(canvas_->size()); };
    connect(canvas_, &QQuickItem::widthChanged, layer, fill);
    connect(canvas_, &QQuickItem::heightChanged, layer, fill);
    fill();
    return layer;
}

void Stage::DeselectFieldOnTapElsewhere(const QPointerEvent& event)
{
    // Only when the tap ends: a screen that slides as the keyboard goes would pull the button from under the finger.
    if (event.isBeginEvent()) {
        TextField* field = SelectedField();
        const bool isElsewhere = field && !field->contains(field->mapFromScene(event.points().first().scenePosition()));
        fieldToDeselect_ = isElsewhere ? field : nullptr;
    } else if (event.isEndEvent() && fieldToDeselect_) {
        std::exchange(fieldToDeselect_, nullptr)->Deactivate();
    }
}
