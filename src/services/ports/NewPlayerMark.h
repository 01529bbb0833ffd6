#pragma once

/// Tells the login whether to register the player as well.
class NewPlayerMark {
public:
    /// Whether the player was new when this run began.
    virtual bool IsNewPlayer() const = 0;

protected:
    ~NewPlayerMark() = default;
};
