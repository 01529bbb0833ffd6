#pragma once

#include <string>

/// A player's profile on a social platform.
struct UserGraph {
    std::string userID;
    int platform = 0;
    std::string nickName;
    std::string imageUrl;
};
