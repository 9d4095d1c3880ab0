import Krevelon.Samples

LevelListSampler {}
