#pragma once

/// The most memory that this program has held in RAM since it started, in megabytes; 0 where the system doesn't say.
long PeakMegabytes();
