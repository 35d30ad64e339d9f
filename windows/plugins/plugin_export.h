/* SPDX-License-Identifier: MIT */
/* How the plugin libraries mark their C entry points. Each library defines
 * TOCKWELL_PLUGIN_IMPLEMENTATION while it is built; users import the entries. */
#ifndef TOCKWELL_PLUGIN_EXPORT_H_
#define TOCKWELL_PLUGIN_EXPORT_H_

#if defined(TOCKWELL_PLUGIN_IMPLEMENTATION)
#define TOCKWELL_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TOCKWELL_PLUGIN_EXPORT __declspec(dllimport)
#endif

#endif /* TOCKWELL_PLUGIN_EXPORT_H_ */
