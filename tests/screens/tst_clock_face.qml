// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Tockwell

// A clock's text stays inside its box whatever its length: a long run's "48000000:00"
// is drawn smaller, never over the header above the box.
TestCase {
    id: testCase

    name: "ClockFace"
    visible: true
    width: 1280
    height: 720
    when: windowShown

    Component {
        id: boxComponent

        // The clock's box on the page's dark ground, inset as the page insets it.
        Rectangle {
            property alias face: clock

            color: "black"
            width: 1280
            height: 720

            TockwellClockFace {
                id: clock

                objectName: "clockText"
                x: 30
                y: 204
                width: 1220
                height: 370
                color: "white"
                font.family: "Roboto"
            }
        }
    }

    function test_text_inside_its_box_data() {
        return [
            {tag: "20:00", text: "20:00"},
            {tag: "1:02:30", text: "1:02:30"},
            {tag: "48000000:00", text: "48000000:00"},
            {tag: "a long run", text: "4800000000000000:00"},
            {tag: "narrow digits", text: "11111111111:11"},
            // A new number of characters after the first frame.
            {tag: "9:59, then 10:00", before: "9:59", text: "10:00"},
            {tag: "20:00, then 48000000:00", before: "20:00", text: "48000000:00"},
            {tag: "48000000:00, then 20:00", before: "48000000:00", text: "20:00"},
            // A box that changes size in place, as a resized window's clock does.
            {tag: "20:00 in a box that grows", before: "20:00", text: "20:00", width: 600},
        ]
    }

    function test_text_inside_its_box(data) {
        const box = createTemporaryObject(boxComponent, testCase)
        const fullWidth = box.face.width
        if (data.before !== undefined) {
            box.face.width = data.width ?? fullWidth
            box.face.text = data.before
            waitForRendering(box)
        }
        box.face.width = fullWidth
        box.face.text = data.text
        const shown = box.face.contentRect
        // Centred on whole pixels: half a pixel either way.
        verify(shown.x >= -0.5 && shown.y >= -0.5, "starts inside")
        verify(shown.x + shown.width <= box.face.width + 0.5, "ends inside across")
        verify(shown.y + shown.height <= box.face.height + 0.5, "ends inside down")
        // Not a white pixel outside the box (a pixel of anti-aliasing allowed).
        waitForRendering(box)
        const image = grabImage(box)
        let outside = 0
        let inside = 0
        for (let y = 0; y < box.height; y += 2) {
            for (let x = 0; x < box.width; x += 2) {
                if (image.red(x, y) < 128)
                    continue
                if (x < box.face.x - 1 || x > box.face.x + box.face.width + 1
                        || y < box.face.y - 1 || y > box.face.y + box.face.height + 1) {
                    ++outside
                } else {
                    ++inside
                }
            }
        }
        compare(outside, 0)
        verify(inside > 100, "the text is drawn")
    }
}
