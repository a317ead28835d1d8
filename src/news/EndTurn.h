#pragma once
// The desk's FineTurno button: the current manager ends his turn; after the
// last manager the game world advances.
void EndTurn();
