#pragma once

enum class ItemCategory {
    material,
    accessories,
    weapon,
    skin,
    character,
    seed,
    crop,
    background,
    consumable,
    card,
    food,
    gift
};

enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };

/// Where a gain comes from, which decides whether an item's limit applies.
enum class ItemSource { Other, Stage, Quest };
