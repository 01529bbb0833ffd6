#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Enums.h"
#include "engine/core/Math.h"

/// Whose baked clips are meant: infantry, pikemen or cavalry.
enum class GPUAnimaArmsType { DAOBIN, QIANGBIN, QIBING };
BOOST_DESCRIBE_ENUM(GPUAnimaArmsType, DAOBIN, QIANGBIN, QIBING)

/// Where a clip lies in the baked textures.
struct GPUAnimaClipInfoConfig {
    std::string Name;
    bool isLoop = false;
    engine::Vec2i FrameRange{};  ///< Its first and last frame.
};
BOOST_DESCRIBE_STRUCT(GPUAnimaClipInfoConfig, (), (Name, isLoop, FrameRange))

/// The clips of one `GPUAnimaArmsType`.
struct GPUAnimaArmsInfoConfig {
    int ArmsType = 0;
    std::vector<GPUAnimaClipInfoConfig> ClipInfos;
};
BOOST_DESCRIBE_STRUCT(GPUAnimaArmsInfoConfig, (), (ArmsType, ClipInfos))

/// What a shader needs to read the baked textures.
struct GPUAnimaGlobalConfig {
    float PositionMax = 0;
    float PositionMin = 0;
    int NumOfFrame = 0;
    float Speed = 1;
    std::string PosTex0;  ///< The textures' files; the materials hold the textures themselves.
    std::string PosTex1;
    std::string NormalTex;
};
BOOST_DESCRIBE_STRUCT(GPUAnimaGlobalConfig, (),
                      (PositionMax, PositionMin, NumOfFrame, Speed, PosTex0, PosTex1, NormalTex))

/// The baked animation of a soldier's part, as its template gives it.
struct GPUAnimaConfig {
    GPUAnimaGlobalConfig GlobalParam;
    std::vector<GPUAnimaArmsInfoConfig> ArmsClipInfos;  ///< By `GPUAnimaArmsType`.
};
BOOST_DESCRIBE_STRUCT(GPUAnimaConfig, (), (GlobalParam, ArmsClipInfos))
