/// The names by which scenes lead to one another.
#pragma once

namespace velmora::scenes {

inline constexpr const char* MenuScreenName = "menu";
inline constexpr const char* lobbyScreenName = "lobby";
inline constexpr const char* SelectActionScreenName = "gameActionSelectPage";
/// Stands behind the scene of every game: "Act1", "Act2" and so on.
inline constexpr const char* gameSceneName = "scene1";
inline constexpr const char* parentsScreenName = "parentsPage";
inline constexpr const char* gameSettingsName = "gameSettings";
inline constexpr const char* FeedbackScreenName = "feedbackPage";
inline constexpr const char* aboutName = "about";
inline constexpr const char* RulesScreenName = "rulesPage";
inline constexpr const char* MoreGamesScreenName = "moreGamesPage";

}  // namespace velmora::scenes
