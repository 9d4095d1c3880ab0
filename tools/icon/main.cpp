/*
 * Checks that the icon's pictures are there, then renders the icon at each size given and saves it
 * as a PNG; the first size that fails ends the run with status 1.
 */
#include "Platform/Controls/Art.h"

#include <QDir>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage = R"(Usage: krevelon-icon THEME-FOLDER SIZE...

Draws the game's icon into THEME-FOLDER/NxN/apps/krevelon.png for each size N, as the install lays out an icon theme.
)";

// Size 48 goes to 48x48/apps/krevelon.png. mkpath also succeeds when the folder is there already,
// so a second run writes over the first.
bool Draw(const QDir& theme, int pixels)
{
    const QString folder = QString("%1x%1/apps").arg(pixels);
    return theme.mkpath(folder) && Art::Render(Art::AppIcon(pixels), {pixels, pixels}, std::nullopt)
                                       .save(theme.filePath(folder + "/krevelon.png"));
}

} // namespace

/// Draws the game's icon into an icon theme's folders, once for each size: a desktop that stretches one blurs it.
int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Asks at the smallest and the largest size, as the picture's name may depend on the size, so
    // a missing one is reported before any folder is made.
    for (const int pixels : {1, INT_MAX}) {
        if (!Art::SizeOf(Art::AppIcon(pixels))) {
            std::fprintf(stderr, "krevelon-icon: the picture \"%s\" is not shipped.\n",
                         qPrintable(Art::AppIcon(pixels)));
            return 1;
        }
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int pixels = QString(argv[i]).toInt(&ok);
        if (!ok || pixels <= 0 || !Draw(theme, pixels)) {
            std::fprintf(stderr, "krevelon-icon: could not draw the icon at size '%s' in %s.\n", argv[i], argv[1]);
            return 1;
        }
    }
    return 0;
}
