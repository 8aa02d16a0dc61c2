#pragma once

/// The five heroes. `EnumName` gives the name under which the save and the data hub know one.
enum class CharacterNames { Vovev, Zod, Vuvoru, Rado, Vazad };
