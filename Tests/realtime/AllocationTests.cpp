/*
 * Checks that audio processing allocates nothing and that a second plugin instance stays small.
 * Replacements for malloc, calloc, realloc and aligned_alloc raise a per-thread counter and pass
 * the request on to glibc, and a helper compares the counter before and after an action. The size
 * test reads glibc's own totals instead.
 */
#include "support/SandboxTest.h"

#include <malloc.h>

using namespace test;

namespace
{
// One per thread, so what other threads allocate meanwhile neither spoils a count nor races with
// it.
thread_local size_t allocationCount = 0;

template <typename Action>
size_t countAllocations (Action&& action)
{
    const auto before = allocationCount;
    action();
    return allocationCount - before;
}

size_t getBytesInUse()
{
    const auto heap = mallinfo2();
    // Large blocks get memory mappings of their own, which uordblks leaves out, so hblkhd is
    // added.
    return heap.uordblks + heap.hblkhd;
}

using Memory = SandboxTest;
} // namespace

// These stand in front of glibc's allocator for the whole program, and so see operator new and JUCE alike.
#pragma GCC visibility push(default)
extern "C"
{
    // The replacements need these entry points, as calling malloc from within malloc would recurse
    // without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);

    void* malloc (size_t size) noexcept
    {
        ++allocationCount;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++allocationCount;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++allocationCount;
        return __libc_realloc (block, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        ++allocationCount;
        return __libc_memalign (alignment, size);
    }
}
#pragma GCC visibility pop

TEST_F (Memory, ProcessingAllocatesNothing)
{
    ASSERT_GT (countAllocations ([] { return juce::MemoryBlock (100); }), 0u) << "malloc is being watched";
    ASSERT_GT (countAllocations ([] { return juce::String ("text"); }), 0u) << "operator new is being watched";

    const auto loop = makeLoop (Rig::kSampleRate, 3 * Rig::kBlockSize);
    juce::Random random (1);

    for (const auto& [inputs, outputs] : { std::pair { 1, 1 }, { 1, 2 }, { 2, 2 } })
    {
        Rig rig;
        ASSERT_TRUE (setChannels (rig.processor, inputs, outputs));

        for (int round = 0; round < 200; ++round)
        {
            for (auto* parameter : rig.processor.getParameters())
                parameter->setValueNotifyingHost (random.nextFloat());

            rig.transport.isPlaying = random.nextBool();
            // Copied and resized outside the counted call, since these steps may allocate.
            auto audio = loop;
            audio.setSize (outputs, audio.getNumSamples(), true);
            // From 1 to 768 samples although the rig was prepared for 256, so oversized blocks are
            // tried too.
            const int blockSize = 1 + random.nextInt (audio.getNumSamples());

            ASSERT_EQ (countAllocations ([&] { rig.transport.play (rig.processor, std::move (audio), blockSize); }), 0u)
                << inputs << " to " << outputs << ", round " << round;
        }
    }
}

TEST_F (Memory, AnInstanceWithoutItsWindowStaysUnderAMegabyte)
{
    const Rig first; // starts the things that JUCE shares between instances
    const auto before = getBytesInUse();
    // On the heap, so that the Rig object itself is counted and its size is a lower bound for the
    // result.
    const auto second = std::make_unique<Rig> (kHeavySettings, Rig::kSampleRate, 2048);
    const auto bytes = getBytesInUse() - before;

    std::cout << "An instance takes " << bytes << " bytes\n";
    EXPECT_GT (bytes, sizeof (Rig));
    EXPECT_LT (bytes, 1000000u);
}
