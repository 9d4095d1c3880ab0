#include "Home/Settings/SettingsScreenController.h"
