#include "Platform/Window/Input.h"

#include "Platform/Window/Stage.h"

namespace Input {

void SetEnabled(bool enabled)
{
    Stage::Current().SetInputEnabled(enabled);
}

bool IsEnabled()
{
    return Stage::Current().IsInputEnabled();
}

bool IsKeyboardShown()
{
    return Stage::Current().SelectedField() != nullptr;
}

bool IsBack(const QKeyEvent& key)
{
    // A held key must not go on to quit the game after it has closed a sheet.
    return (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) && !key.isAutoRepeat();
}

bool IsReturn(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat();
}

} // namespace Input
