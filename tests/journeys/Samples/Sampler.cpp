/*
 * Exercises the platform layer, from settings, clock, input lock and worker thread to sharing,
 * adverts and links, and adds each outcome to one label. Report is the common end of these paths,
 * reached directly, from an event of the text field or through a callback. The label's own text is
 * the only history kept.
 */
#include "journeys/Samples/Sampler.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/WallClock.h"
#include "Platform/Sheets/RewardedAds.h"
#include "Platform/Sheets/ShareSheet.h"
#include "Platform/Text/Format.h"
#include "Platform/Window/Input.h"
#include "Platform/Window/Stage.h"

void Sampler::Report(const QString& line)
{
    // An empty label takes the format without {0}, which avoids a leading comma. Otherwise the old
    // text goes in front and only the new line is put in bold.
    const QString before = reportLabel->Text();
    reportLabel->SetMarkedText(Format(before.isEmpty() ? "<b>{1}</b>" : "{0}, <b>{1}</b>", before, line));
}

void Sampler::SelectCount()
{
    SettingsStore& settings = Device::Current().Settings();
    settings.SetInt("count", settings.GetInt("count") + 1);
    Report(Format("count {0}", settings.GetInt("count")));
}

void Sampler::SelectDescribe()
{
    Report(Format("{0} {1}", QLocale::languageToCode(Device::SystemLanguage()),
                  WallClock::Now().toString("yyyy-MM-dd hh:mm")));
}

void Sampler::SelectLock()
{
    Input::SetEnabled(false);
    After(500ms, [] { Input::SetEnabled(true); });
}

void Sampler::SelectWork()
{
    // Posting wraps the callback here, before the thread starts, and the worker gets only the
    // wrapper. Assigning over a running jthread joins it, so a second call within 300 ms waits for
    // the first to end.
    worker_ = std::jthread([done = Posting([this](const QString& outcome) { Report(outcome); })] {
        std::this_thread::sleep_for(300ms);
        done(QString("work done"));
    });
}

void Sampler::SelectShare(bool withPicture)
{
    const QImage screen = Stage::Current().Screenshot();
    // Cuts a square as wide as the screen from its middle: a 540 by 960 shot loses 210 rows at the
    // top and 210 at the bottom.
    const QImage square = screen.copy(0, (screen.height() - screen.width()) / 2, screen.width(), screen.width());
    ShareSheet::Show(
        Format("I solved the level by {0} in {1} moves! {2}", "<Ann>", 3, Device::Current().App().shareLink),
        withPicture ? square : QImage());
    Report("shared");
}

void Sampler::SelectVideo()
{
    Sheet::Texts().rewardEarned = "Récompense gagnée !";
    RewardedAds::Load(Device::Current().App().adUnitId, AsOwner(), [this](const auto& ad, const QString&) {
        ad->Show(AsOwner(), [this](bool earned) { Report(earned ? "reward" : "no reward"); });
    });
}

void Sampler::SelectSupport()
{
    Device& device = Device::Current();
    device.OpenLink("file:///etc/passwd");
    device.OpenLink(device.App().supportLink + "en");
    device.Vibrate(Haptic::Success);
    Report("opened");
}

void Sampler::OnEnable()
{
    Listen(field->DidSelect, [this] { Report(Input::IsKeyboardShown() ? "keyboard up" : "keyboard missing"); });
    Listen(field->DidDeselect, [this] { Report(Input::IsKeyboardShown() ? "keyboard stuck" : "keyboard down"); });
    Listen(field->DidSubmit, &Sampler::Report);
    Listen(Input::ReturnPressed, [this] { Report("return"); });
}
