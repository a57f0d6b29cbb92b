/*
 * String constants whose text equals their own names, so code that compares tags shares one
 * spelling.
 */
#pragma once
// Scene tags carried by colliders: the hit effect and the kill count pick by them.
#include <string>

class Tags {
public:
    static inline const std::string mat_dirt = "mat_dirt";
    static inline const std::string mat_metal = "mat_metal";
    static inline const std::string mat_concrete = "mat_concrete";
    static inline const std::string mat_wood = "mat_wood";
    static inline const std::string mat_pawn = "mat_pawn";
    static inline const std::string unit_target = "unit_target";
    static inline const std::string unit_bot = "unit_bot";
    static inline const std::string mat_zombie = "mat_zombie";
    // The boss tags carry their prefix in front, so an equality test for "mat_metal" does not
    // match them, nor does a search for texts that begin with "mat_".
    static inline const std::string boss_mat_metal = "boss_mat_metal";
    static inline const std::string boss_mat_pawn = "boss_mat_pawn";
    static inline const std::string mat_bulletproof = "mat_bulletproof";
    // Comparison is case-sensitive: this tag needs its capital S.
    static inline const std::string mat_Snowman = "mat_Snowman";
};
