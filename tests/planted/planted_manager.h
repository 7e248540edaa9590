// A placement manager's module as one might be planted beside a program
// (planted_manager.cpp), and the event by which it tells that it was loaded.
#pragma once

constexpr char kPlantedManagerLoaded[] = "Quibra Test Planted Manager Loaded";
