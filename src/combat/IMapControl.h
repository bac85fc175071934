#pragma once
// The arena rotation as a won battle advances it.
namespace QuorvaneFighter::Scripts::Interfaces {

class IMapControl {
  public:
    virtual ~IMapControl() = default;
    virtual void ChangeMap() = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
