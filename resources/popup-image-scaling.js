/* Keeps an enlarged picture of the page inside the window: a picture opened in its pop-up is scaled down
   to the window's size less a margin, and follows the window when it is resized. */
(function ($) {
    var margin = 60;

    function fitPopupImages() {
        var maxWidth = $(window).width() - margin;
        var maxHeight = $(window).height() - margin;
        $(".photopopup img").css({ "max-width": maxWidth + "px", "max-height": maxHeight + "px" });
    }

    $(document).on("popupbeforeposition", ".photopopup", fitPopupImages);
    $(window).on("resize orientationchange", fitPopupImages);
    $(fitPopupImages);
})(jQuery);
