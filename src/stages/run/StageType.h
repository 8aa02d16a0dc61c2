#pragma once

/// The kind of run that a stage is.
enum class StageType { normal, survival, running, gold, escort, rescue, bossContinous };

/// Its number is also the index into a stage's results. `count` is how many there are.
enum class Difficulty { easy, normal, hard, nightmare, count };
