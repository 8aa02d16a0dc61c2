#pragma once

/// What a dish is made of, which decides whose cooking suits it.
enum class CookingTag { sweets, seafood, meat };
