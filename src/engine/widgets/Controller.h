#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

/// A numbered state of a component. Its layout says what each page shows.
class Controller : public Tracked {
public:
    static constexpr int kNoPage = -1;

    Controller(std::string name, int pageCount) : Name(std::move(name)), PageCount(pageCount) {}

    int Page() const { return _page; }
    /// Throws for a page that the layout does not have.
    void SetPage(int page);

    const std::string Name;
    const int PageCount;
    Event<int> Changed;

private:
    int _page = 0;
};

}  // namespace engine
