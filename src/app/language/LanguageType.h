#pragma once

/// The languages that the game speaks. The stored setting holds the name.
enum class LanguageType { EN, ID, PT, ES, CN, JP, KR };
