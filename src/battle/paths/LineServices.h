#pragma once

#include <functional>
#include <list>

#include "battle/paths/ConnectLineData.h"
#include "framework/Singleton.h"

/// Draws the paths, one line for each end that sends, and finds the one that a swipe cuts. A line that is no longer
/// needed is parked and used again.
class LineServices : public Singleton<LineServices> {
public:
    /// Draws path `id` from `source`; where both ends send, two lines meet in the middle.
    void ConnectLine(BuildAI& source, BuildAI& target, int id);
    /// Parks the first line of a path, all its lines, or every line.
    void SliceLine(int id);
    void SliceAllLine(int id);
    void RecycleAllLine();

    /// The player swiped at `point` across the line whose object has that instance id. Close to an end it cuts nothing.
    void SliceLineFormHash(int hashCode, engine::Vec3 point);

    void UseIce(const BuildAI& buildAI, bool use);
    /// Makes a tower's lines flow faster by that fraction.
    void ChangeSpeed(const BuildAI& buildAI, float addRate);

    /// Null when no such line is shown.
    ConnectLineData* GetLineFormHashCode(int hashCode);
    ConnectLineData* GetUsingConnectLine(int id);
    /// Rises with every line, so that a later one lies on top.
    int GetOrderLayer() { return ++orderLayer; }

    std::list<ConnectLineData> curUseLine;  ///< In the order in which they were drawn.

private:
    using Filter = std::function<bool(const ConnectLineData&)>;

    ConnectLineData& Draw(BuildAI& source, engine::Vec3 endPos, int id, bool canBeCut);
    ConnectLineData* Find(const Filter& matches);
    void Park(const Filter& matches);

    std::list<ConnectLineData> _lines;  ///< The parked ones.
    int orderLayer = -1;
};
