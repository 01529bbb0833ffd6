#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Pellory {

struct ReferenceCollectorData {
    std::string key;
    std::shared_ptr<engine::Object> gameObject;  ///< An asset of any kind.
};

struct ReferenceCollectorDataComparer {
    static int Compare(const ReferenceCollectorData& x, const ReferenceCollectorData& y) {
        return x.key.compare(y.key);
    }
};

/// Lists assets by key; the main object of every archive carries one. Of a repeated key the first entry counts.
class ReferenceCollector : public engine::Component {
public:
    explicit ReferenceCollector(std::vector<ReferenceCollectorData> entries);

    /// Null when the key is absent or its asset is of another class.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(GetObject(key));
    }
    std::shared_ptr<engine::Object> GetObject(const std::string& key) const;
    /// In the order of the list.
    const std::vector<std::shared_ptr<engine::Object>>& GetAll() const { return _objects; }

private:
    std::vector<std::shared_ptr<engine::Object>> _objects;
    std::map<std::string, std::size_t> _indexOf;
};

}  // namespace Pellory
