import Krevelon.Localization

// Keys are told apart by case.
LocalizedText { key: "Default_Guest" }
