/*
 * Turns a level into a dictionary through the shared StoredForm writer.
 */
#include "PlayerInfo/Records/LevelOnline.h"

#include "PlayerInfo/Storage/StoredForm.h"

Dictionary LevelOnline::ToDictionary() const
{
    return StoredForm::Write(*this);
}
