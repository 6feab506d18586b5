#pragma once
// The framework's core: everything that is not a window. share, Orvane and Zephan include only
// this header.
#include <fw/WinTypes.h>
#include <fw/Memory.h>
#include <fw/Object.h>
#include <fw/Exception.h>
#include <fw/FileException.h>
#include <fw/String.h>
#include <fw/Array.h>
#include <fw/List.h>
#include <fw/Map.h>
#include <fw/Collections.h>
#include <fw/Geometry.h>
#include <fw/ThreadState.h>
#include <fw/ModuleState.h>
#include <fw/MessageBox.h>
#include <fw/CmdTarget.h>
#include <fw/Thread.h>
#include <fw/App.h>
#include <fw/File.h>
#include <fw/StdioFile.h>
#include <fw/MemFile.h>
#include <fw/SharedFile.h>
#include <fw/FileFind.h>
