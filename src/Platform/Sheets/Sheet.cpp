/*
 * Opens sheets from named templates on the stage's sheet layer, animates them in and out, and lets
 * each close only once.
 */
#include "Platform/Sheets/Sheet.h"

#include "Platform/Scene/Objects.h"
#include "Platform/Window/Input.h"
#include "Platform/Window/Stage.h"

SheetTexts& Sheet::Texts()
{
    static SheetTexts texts;
    return texts;
}

SheetColors& Sheet::Colors()
{
    static SheetColors colors;
    return colors;
}

void Sheet::Close()
{
    // A second call, such as a back key during the hide animation, ends here, so OnClose runs
    // once.
    if (std::exchange(isClosing_, true))
        return;
    StopAllRoutines();
    animator->Play("Sheet_Hide");
    DestroyAfter(300ms);
    OnClose();
}

void Sheet::OnFirstStart()
{
    // Key events go to the item with active focus, so keyPressEvent depends on this.
    forceActiveFocus();
    animator->Play("Sheet_Show");
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    // Every key ends here: none is meant for the game behind.
    if (Input::IsBack(*event))
        Close();
}

QQuickItem* Sheet::Open(const QString& view, const QMetaObject& type)
{
    Stage& stage = Stage::Current();
    return Objects::Create(stage.Template(view), stage.SheetLayer(), type);
}
